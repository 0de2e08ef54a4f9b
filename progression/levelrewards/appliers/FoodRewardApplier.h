/*
 * Declares the applier that turns a food reward into stock held by the food service.
 */
#pragma once
#include <memory>

#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Food {
class IFoodService;
}

namespace Game::Progression::LevelRewards::Appliers {

// One piece of the reward's food for the stock.
class FoodRewardApplier final : public RewardApplier<FoodLevelReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    // Filled by InjectServices after the base has resolved the reward; Apply uses it without a
    // check.
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
