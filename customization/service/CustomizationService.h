#pragma once
#include <memory>

#include "customization/service/ICustomizationService.h"

namespace Game::Services::Customization {

// There are no customization items yet: nothing to start, nothing to point at.
class CustomizationService final : public ICustomizationService {
public:
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(CustomizationType) const override { return false; }
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool) const override {
        return nullptr;
    }
};

}  // namespace Game::Services::Customization
