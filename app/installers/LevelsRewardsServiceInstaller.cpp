/*
 * Registers two services that the container makes as singles at startup without waiting for a
 * first request, so their work can begin before other code asks for them.
 */
#include "app/installers/LevelsRewardsServiceInstaller.h"

#include "customization/presenter/PresenterScreenPresenter.h"
#include "progression/levelrewards/LevelsRewardsService.h"

namespace app {

void LevelsRewardsServiceInstaller::InstallBindings(engine::Container& container) {
    using Game::Services::LevelsRewards::ILevelsRewardsService;
    container.Bind<ILevelsRewardsService>()
        .To<Game::Services::LevelsRewards::LevelsRewardsService>()
        .AsSingle()
        .NonLazy();
    using Game::Services::Customization::IPresenterScreenPresenter;
    using Game::Services::Customization::PresenterScreenPresenter;
    // Naming both types in one Bind makes the interface and the concrete class lead to the same
    // presenter.
    container.Bind<IPresenterScreenPresenter, PresenterScreenPresenter>()
        .To<PresenterScreenPresenter>()
        .AsSingle()
        .NonLazy();
}

}  // namespace app
