#include "progression/dailyreward/DailyRewardServiceInstaller.h"

#include "progression/dailyreward/DailyRewardPresenter.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "progression/dailyreward/RewardsScreenPresenter.h"

namespace Game::Services::DailyReward {

void DailyRewardServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IDailyRewardService, DailyRewardService>().To<DailyRewardService>().AsSingle().NonLazy();
    container.Bind<IDailyRewardPresenter, DailyRewardPresenter>().To<DailyRewardPresenter>().AsSingle().NonLazy();
    // Nothing in the game opens the rewards screen; its opener presents it.
    container.Bind<RewardsScreenPresenter>().AsSingle();
}

}  // namespace Game::Services::DailyReward
