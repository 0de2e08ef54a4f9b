/*
 * Turns a press on the mini-games button into a push of the mini-games screen, choosing on the way
 * whether an interstitial goes with it. The dependencies are resolved as optional ones, so
 * HandlePress checks each pointer before using it.
 */
#include "home/screens/mood/MiniGamesButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/minigames/framework/MiniGamesScreen.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Scenes::Quorbeline::Screens::Mood::Components {

using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;

void MiniGamesButton::Inject(engine::Injector& in) {
    in.TryResolveId(_navigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_tutorialService);
}

void MiniGamesButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (auto* button = _button.Get()) _click = button->OnClick().Add([this] { HandlePress(); });
}

void MiniGamesButton::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().Remove(_click);
}

void MiniGamesButton::HandlePress() {
    // Stays true when there is no tutorial service or the opening step is already completed.
    bool showInter = true;
    // Has to be read before the step is completed below. With the remote flag off, the first press
    // gives false and the next gives true; a missing configuration service also gives false while
    // the step is open.
    if (_tutorialService && !_tutorialService->IsStepCompleted(TutorialStep::MiniGameScreenOpening))
        showInter = _remoteConfigService && _remoteConfigService->GetValue(kShowInterDuringTutorialKey).BoolValue();
    if (_tutorialService) _tutorialService->SetStepCompleted(TutorialStep::MiniGameScreenOpening);
    if (!_navigator) {
        engine::Log::Error("the mini-games button opens nothing: no root screens navigator is bound");
        return;
    }
    _navigator->Push<MiniGamesScreen>(MiniGamesScreen::GetContextDecorator(showInter, false));
}

}  // namespace UI::Scenes::Quorbeline::Screens::Mood::Components
