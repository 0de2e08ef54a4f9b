/*
 * Both handlers raise their event only when `Close()` returns true, so a close that is refused
 * raises nothing.
 */
#include "ui/modals/QuitModal.h"

#include "engine/ui/Button.h"

namespace UI::Modals {

void QuitModal::Start() {
    DefaultModal::Start();
    if (engine::Button* yes = _yesButton.Get()) yes->OnClick().Add([this] { HandleButtonClick(); });
}

void QuitModal::HandleButtonClick() {
    if (Close()) _onQuit.Invoke();
}

void QuitModal::HandleCloseButtonClick() {
    if (Close()) _onClose.Invoke();
}

}  // namespace UI::Modals
