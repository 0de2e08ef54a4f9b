#include "customization/presenter/PresenterScreenPresenter.h"

#include "engine/core/Log.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"

namespace Game::Services::Customization {

void PresenterScreenPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_levelsRewardsService);
}

void PresenterScreenPresenter::Present() {
    if (!_levelsRewardsService->RewardConfigsQueue().empty())
        engine::Log::Warning("PresenterScreenPresenter: {} rewards queued, but no screen to present them on",
                             _levelsRewardsService->RewardConfigsQueue().size());
    _signalBus->Fire<::Services::StartScreens::PresenterClosedSignal>();
}

}  // namespace Game::Services::Customization
