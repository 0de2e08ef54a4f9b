#pragma once
#include <string_view>

#include "pet/experience/IExperienceService.h"

namespace Game::Services::Experience {

// The player stays at level 0, where experience is not counted, until levels are kept.
class ExperienceService final : public IExperienceService {
public:
    static constexpr int MAX_XP_PER_LEVEL = 800;
    static constexpr std::string_view LEVEL_KEY = "EXPERIENCE/LEVEL";
    static constexpr std::string_view CURRENTXP_KEY = "EXPERIENCE/XP";

    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 0; }
    int Level() const override { return 0; }
    void Bootstrap() override {}
    void AddExperience(float xp) override;
};

}  // namespace Game::Services::Experience
