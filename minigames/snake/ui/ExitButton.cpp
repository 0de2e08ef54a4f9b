/*
 * Turns a click on the button of the same object into a call on the injected exit flow.
 */
#include "minigames/snake/ui/ExitButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "minigames/framework/session/MiniGameExitFlow.h"

namespace UI::Scenes::Snake {

void ExitButton::Inject(engine::Injector& in) { in.Resolve(_exitFlow); }

void ExitButton::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    // The click handler looks the component up again on each click and does nothing once it is
    // gone.
    engine::Ref<ExitButton> self(this);
    button->OnClick().Add([self] {
        if (ExitButton* exit = self.Get()) exit->HandlePress();
    });
}

void ExitButton::HandlePress() {
    if (_exitFlow) _exitFlow->HandleExitButtonClick();
}

}  // namespace UI::Scenes::Snake
