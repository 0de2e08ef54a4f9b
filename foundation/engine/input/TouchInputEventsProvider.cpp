/*
 * Turns the input system's touches into pointer events once per frame. Each touch gives exactly
 * one event, chosen by its phase, and the handlers run inside the loop.
 */
#include "foundation/engine/input/TouchInputEventsProvider.h"

#include "engine/input/Input.h"

namespace Services::Input {

void TouchInputEventsProvider::LateTick() {
    // A copy: a listener may change the touches while we walk them (turning mouse-as-touch off cancels one).
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches) {
        const engine::Vector3 position(touch.position.x, touch.position.y, 0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                HandlePointerDown(position, touch.fingerId);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // The step comes with the touch, so no earlier position has to be kept per finger.
                HandlePointerMove(position, engine::Vector3(touch.deltaPosition.x, touch.deltaPosition.y, 0),
                                  touch.fingerId);
                break;
            case engine::TouchPhase::Ended:
            // A cancelled touch also ends with up, so that a listener following the finger is not
            // left waiting for its end.
            case engine::TouchPhase::Canceled:
                HandlePointerUp(position, touch.fingerId);
                break;
        }
    }
}

}  // namespace Services::Input
