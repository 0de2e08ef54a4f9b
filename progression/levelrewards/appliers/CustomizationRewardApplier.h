#pragma once
#include <memory>

#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Customization {
class ICustomizationService;
}

namespace Game::Progression::LevelRewards::Appliers {

// A customization item, unlocked and marked new; an id the item set does not know gives nothing.
class CustomizationRewardApplier final : public RewardApplier<CustomizationLevelReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
