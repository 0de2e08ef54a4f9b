#include "foundation/engine/input/MouseInputEventsProvider.h"

#include "engine/input/Input.h"

namespace Services::Input {

void MouseInputEventsProvider::LateTick() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const engine::Vector3 position(mouse.x, mouse.y, 0);
    // A click pressed and released within one frame still counts: down now, up in the next frame.
    const bool pressed = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0);
    if (pressed && !_isMouseButtonDown) {
        _isMouseButtonDown = true;
        HandlePointerDown(position, POINTER_ID);
    } else if (pressed) {
        HandlePointerMove(position, position - _prevPosition, POINTER_ID);
    } else if (_isMouseButtonDown) {
        _isMouseButtonDown = false;
        HandlePointerUp(position, POINTER_ID);
    }
    _prevPosition = position;
}

}  // namespace Services::Input
