/*
 * Registers two named openers as namespace-scope constants, so they exist without a call from
 * elsewhere. Each resolves what it needs from the project container when run; the first pushes the
 * screen itself and so passes by the conditions in DailyRewardPresenter.
 */
#include <stdexcept>

#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/dailyreward/DailyRewardScreen.h"
#include "progression/dailyreward/IDailyRewardService.h"
#include "progression/dailyreward/RewardsScreenPresenter.h"

namespace Game::Services::DailyReward {
namespace {

// Today's reward whether or not it was taken, for a look at the screen.
engine::Task<> OpenDailyReward(engine::Container& project) {
    const DailyRewardSetConfig* set = project.Resolve<IDailyRewardService>()->CurrentSet();
    // Stops before the null set would be dereferenced below.
    if (!set) throw std::runtime_error("the daily reward has no sets configured");
    // The set is copied into the decorator, so the screen does not depend on this pointer staying
    // valid.
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)
        ->Push<DailyRewardScreen>(DailyRewardScreen::GetContextDecorator(*set));
    co_return;
}
const Navigation::Openers::Registration dailyRewardOpener{
    "daily-reward", "the daily reward with today's day highlighted", &OpenDailyReward};

engine::Task<> OpenRewards(engine::Container& project) {
    project.Resolve<RewardsScreenPresenter>()->Present();
    co_return;
}
const Navigation::Openers::Registration rewardsOpener{"rewards", "every set of the daily reward, one tab each",
                                                      &OpenRewards};

}  // namespace
}  // namespace Game::Services::DailyReward
