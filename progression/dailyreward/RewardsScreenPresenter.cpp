/*
 * Opens the rewards screen on the root screen stack, passing the service's current set through the
 * screen's context decorator. Inject must have run before Present, which uses both members without
 * checking them.
 */
#include "progression/dailyreward/RewardsScreenPresenter.h"

#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/dailyreward/RewardsScreen.h"

namespace Game::Services::DailyReward {

void RewardsScreenPresenter::Inject(engine::Injector& in) {
    in.Resolve(_dailyRewardService);
    in.ResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
}

void RewardsScreenPresenter::Present() {
    // The set is copied into the decorator, so the screen does not depend on a pointer into the
    // service's list.
    if (const DailyRewardSetConfig* set = _dailyRewardService->CurrentSet())
        _stackNavigator->Push<RewardsScreen>(RewardsScreen::GetContextDecorator(*set));
}

}  // namespace Game::Services::DailyReward
