/*
 * Wires the close button once, when the screen starts, and unwires it when the screen is
 * destroyed. SetCloseButton must come before Start, which does not look again later.
 */
#include "ui/main/StandInTabScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/StackNavigator.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

void StandInTabScreen::Start() {
    engine::Button* button = _closeButton.Get();
    if (!button) return;
    const auto navigator = GetNavigator();
    // Decided once: with a stack of 1 there is no screen underneath to return to.
    const bool closable = navigator && navigator->GetStackSize() > 1;
    button->GetGameObject()->SetActive(closable);
    if (closable) _closeListener = button->OnClick().Add([this] { Close(); });
}

void StandInTabScreen::OnDestroy() {
    // The button may be gone before the screen, and an id of 0 means no listener was added.
    if (engine::Button* button = _closeButton.Get(); button && _closeListener) button->OnClick().Remove(_closeListener);
    _closeListener = 0;
}

void StandInTabScreen::Close() {
    const auto navigator = GetNavigator();
    // Only the top screen leaves; a second tap during the exit finds another screen on top.
    if (navigator && navigator->GetCurrent() == this) navigator->Pop();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main
