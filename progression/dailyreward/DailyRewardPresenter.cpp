#include "progression/dailyreward/DailyRewardPresenter.h"

#include "foundation/app/startscreens/DailyRewardClosedSignal.h"

namespace Game::Services::DailyReward {

void DailyRewardPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
}

void DailyRewardPresenter::Present() {
    _signalBus->Fire<::Services::StartScreens::DailyRewardClosedSignal>();
}

}  // namespace Game::Services::DailyReward
