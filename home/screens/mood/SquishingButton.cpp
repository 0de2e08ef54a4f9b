/*
 * Resolves its services, decides in Start whether its object is active, and turns each click into
 * an analytics event followed by a screen replacement. The click subscription made in Start is
 * undone in OnDestroy through the stored id.
 */
#include "home/screens/mood/SquishingButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/screens/squishing/SquishingScreen.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Scenes::Quorbeline::Screens::Mood::Components {

void SquishingButton::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.TryResolve(_tutorialService);
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::Quorbeline);
}

void SquishingButton::Start() {
    _button = GetComponent<engine::Button>();
    // An absent tutorial service counts as a tutorial not completed, so the object is deactivated
    // in that case too.
    GetGameObject()->SetActive(_tutorialService && _tutorialService->IsGameFlowTutorialCompleted());
    if (auto* button = _button.Get()) _click = button->OnClick().Add([this] { HandleButtonClick(); });
}

void SquishingButton::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().Remove(_click);
}

void SquishingButton::HandleButtonClick() {
    // Tracked before the navigator check, so a tap is counted even when no screen can be opened.
    if (_analyticsService) _analyticsService->TrackEvent("mood", "open_squishing_menu");
    if (!_stackNavigator) {
        engine::Log::Error("the squishing button opens nothing: no need-screen navigator is bound");
        return;
    }
    _stackNavigator->ReplaceWith<SquishingScreen::SquishingScreen>();
}

}  // namespace UI::Scenes::Quorbeline::Screens::Mood::Components
