#pragma once
#include <string_view>

#include "pet/experience/IOfflineExperienceService.h"

namespace Game::Services::Experience {

// Time away is worth nothing until the quit moment is kept.
class OfflineExperienceService final : public IOfflineExperienceService {
public:
    static constexpr std::string_view LAST_APPLICATION_QUIT = "LAST_APPLICATION_QUIT";

    float OfflineXP() const override { return 0; }
    void Bootstrap() override {}
};

}  // namespace Game::Services::Experience
