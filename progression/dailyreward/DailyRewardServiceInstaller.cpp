#include "progression/dailyreward/DailyRewardServiceInstaller.h"

#include "progression/dailyreward/DailyRewardPresenter.h"
#include "progression/dailyreward/DailyRewardService.h"

namespace Game::Services::DailyReward {

void DailyRewardServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IDailyRewardService, DailyRewardService>().To<DailyRewardService>().AsSingle().NonLazy();
    container.Bind<IDailyRewardPresenter, DailyRewardPresenter>().To<DailyRewardPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Services::DailyReward
