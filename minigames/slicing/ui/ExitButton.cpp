/*
 * Connects the button on its own object to the exit flow: Start hooks the click, and a press is
 * handed on if there is a flow.
 */
#include "minigames/slicing/ui/ExitButton.h"

#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "minigames/framework/session/MiniGameExitFlow.h"

namespace UI::Scenes::ZuvurOvezu {

void ExitButton::Inject(engine::Injector& in) { in.Resolve(_exitFlow); }

void ExitButton::Start() {
    if (auto* button = GetGameObject()->GetComponent<engine::Button>()) button->OnClick().Add([this] { HandlePress(); });
}

void ExitButton::HandlePress() {
    if (_exitFlow) _exitFlow->HandleExitButtonClick();
}

}  // namespace UI::Scenes::ZuvurOvezu
