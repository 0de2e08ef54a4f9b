#include "customization/presenter/PresenterScreenPresenter.h"

#include <exception>
#include <utility>

#include "care/customization/presenter/PresenterScreen.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

namespace Game::Services::Customization {

void PresenterScreenPresenter::Inject(engine::Injector& in) {
    in.Resolve(_levelsRewardsService);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.Resolve(_signalBus);
}

void PresenterScreenPresenter::Present() {
    if (_levelsRewardsService->RewardConfigsQueue().empty() || !_screensNavigator) {
        if (!_levelsRewardsService->RewardConfigsQueue().empty())
            engine::Log::Error("PresenterScreenPresenter: no root stack to present {} queued rewards on",
                               _levelsRewardsService->RewardConfigsQueue().size());
        _signalBus->Fire<::Services::StartScreens::PresenterClosedSignal>();
        return;
    }
    engine::Routines::Run([navigator = _screensNavigator, bus = _signalBus] {
        return PresentQueue(navigator, bus);
    }).Forget();
}

engine::Task<> PresenterScreenPresenter::PresentQueue(std::shared_ptr<Navigation::StackNavigator> navigator,
                                                      std::shared_ptr<engine::SignalBus> signalBus) {
    using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
    try {
        if (auto* screen = navigator->Push<PresenterScreen>()) co_await screen->GetPresenterAwaiter();
    } catch (const std::exception& e) {
        // The start screens after it still come.
        engine::Log::Error("PresenterScreenPresenter: the presentation failed: {}", e.what());
    }
    signalBus->Fire<::Services::StartScreens::PresenterClosedSignal>();
}

}  // namespace Game::Services::Customization
