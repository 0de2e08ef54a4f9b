/*
 * Adds one piece of the reward's food type to the stock through the food service, whatever the
 * type.
 */
#include "progression/levelrewards/appliers/FoodRewardApplier.h"

#include "pet/food/IFoodService.h"

namespace Game::Progression::LevelRewards::Appliers {

void FoodRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_foodService);
}

engine::Task<> FoodRewardApplier::Apply() {
    _foodService->AddFood(levelReward->foodType, 1);
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
