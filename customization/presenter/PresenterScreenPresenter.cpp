/*
 * Shows the queued rewards at start-up and fires PresenterClosedSignal when that is over, since
 * the start screens that follow wait on it. Present decides whether there is something to show,
 * and PresentQueue opens the screen and waits for its end.
 */
#include "customization/presenter/PresenterScreenPresenter.h"

#include <exception>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"

namespace Game::Services::Customization {

void PresenterScreenPresenter::Inject(engine::Injector& in) {
    in.Resolve(_levelsRewardsService);
    in.TryResolve(_opener);
    in.Resolve(_signalBus);
}

void PresenterScreenPresenter::Present() {
    // Without an opener the signal still fires at once, and the error is logged only if rewards
    // are really left waiting.
    if (_levelsRewardsService->RewardConfigsQueue().empty() || !_opener) {
        if (!_levelsRewardsService->RewardConfigsQueue().empty())
            engine::Log::Error("PresenterScreenPresenter: no presenter to show {} queued rewards on",
                               _levelsRewardsService->RewardConfigsQueue().size());
        _signalBus->Fire<::Services::StartScreens::PresenterClosedSignal>();
        return;
    }
    // Captures the two shared pointers and not this, so the running presentation does not need the
    // presenter to stay alive.
    engine::Routines::Run([opener = _opener, bus = _signalBus] {
        return PresentQueue(opener, bus);
    }).Forget();
}

engine::Task<> PresenterScreenPresenter::PresentQueue(std::shared_ptr<IPresenterScreenOpener> opener,
                                                      std::shared_ptr<engine::SignalBus> signalBus) {
    try {
        // An empty result means no screen was opened; there is nothing to wait for and the signal
        // follows directly.
        if (auto presented = opener->Open()) co_await *presented;
    } catch (const std::exception& e) {
        // The start screens after it still come.
        engine::Log::Error("PresenterScreenPresenter: the presentation failed: {}", e.what());
    }
    signalBus->Fire<::Services::StartScreens::PresenterClosedSignal>();
}

}  // namespace Game::Services::Customization
