#pragma once
#include <memory>

#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Food {
class IFoodService;
}

namespace Game::Progression::LevelRewards::Appliers {

// One substance of the reward's food, to melt into that food.
class SubstanceRewardApplier final : public RewardApplier<SubstanceLevelReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
