/*
 * Grants a substance reward by adding exactly one substance for the reward's food through the food
 * service, without suspending.
 */
#include "progression/levelrewards/appliers/SubstanceRewardApplier.h"

#include "pet/food/IFoodService.h"

namespace Game::Progression::LevelRewards::Appliers {

void SubstanceRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_foodService);
}

engine::Task<> SubstanceRewardApplier::Apply() {
    _foodService->AddSubstance(levelReward->foodType, 1);
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
