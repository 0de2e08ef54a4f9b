/*
 * Turns clicks on the engine::Button of its own object into a push of CustomizationScreen onto the
 * root stack. Inject supplies the navigator, Awake registers a listener that captures this, and
 * OnDestroy removes it by the stored id, where 0 means no listener.
 */
#include "ui/main/CustomizationButton.h"

#include "ui/customization/screens/CustomizationScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen;

void CustomizationButton::Inject(engine::Injector& in) {
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
}

void CustomizationButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) _clickListener = button->OnClick().Add([this] { HandleClick(); });
}

void CustomizationButton::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && _clickListener) button->OnClick().Remove(_clickListener);
    _clickListener = 0;
}

void CustomizationButton::HandleClick() {
    if (!_stackNavigator) {
        engine::Log::Warning("CustomizationButton: no root navigator to open the customization screen on");
        return;
    }
    // The cast also yields null when there is no current screen, so the push goes ahead in that
    // case.
    if (dynamic_cast<CustomizationScreen*>(_stackNavigator->GetCurrent())) return;
    _stackNavigator->Push<CustomizationScreen>();
}
