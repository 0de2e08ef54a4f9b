/*
 * Decides whether the offline experience screen opens. Present either pushes the screen, which
 * fires the closed signal itself when it goes, or fires that signal directly, so a listener hears
 * of the end on both paths.
 */
#include "progression/offline/OfflineXPPresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/ExperienceService.h"
#include "progression/offline/OfflineXPScreen.h"

namespace Game::Services::OfflineExperience {

void OfflineXPPresenter::Inject(engine::Injector& in) {
    // The navigator and the experience service may be missing, and Present checks for them. The
    // other two are used unchecked and therefore have to resolve.
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.Resolve(_offlineExperienceService);
    in.Resolve(_signalBus);
    in.TryResolve(_experienceService);
}

void OfflineXPPresenter::Present() {
    // Without an experience service the player counts as below the top level. An amount such as
    // 0.9 opens no screen either, as it would read "+0" there.
    const bool atTop = _experienceService && _experienceService->Level() >= Experience::ExperienceService::MAX_LEVEL;
    // At the top level experience adds nothing: an advertisement for it would be for nothing.
    if (_offlineExperienceService->OfflineXP() < 1 || atTop || !_stackNavigator) {
        _signalBus->Fire<::Services::StartScreens::OfflineXPClosedSignal>();
        return;
    }
    try {
        _stackNavigator->Push<UI::Root::ScreensNavigator::Screens::OfflineXP::OfflineXPScreen>();
    } catch (const std::exception& e) {
        engine::Log::Error("OfflineXPPresenter: the offline experience screen could not be shown: {}", e.what());
        // A failed push leaves no screen to report its closing, so it is reported here.
        _signalBus->Fire<::Services::StartScreens::OfflineXPClosedSignal>();
    }
}

}  // namespace Game::Services::OfflineExperience
