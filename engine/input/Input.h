#pragma once
// The input module: touches, mouse and a few keys of the running App, fed from SDL events by the
// desktop shell or by the InputSimulator (see InputSystem.h for the per-frame order and coordinates).
// Read them from TickOrder::InputProviders on in the Input phase, or in any later phase.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);  // out of range: logged, a Canceled touch with id -1
    static const std::vector<Touch>& Touches();

    static Vector2 MousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // On by default: the left mouse button is also a touch.
    static bool MouseAsTouch();
    static void SetMouseAsTouch(bool on);
};

}  // namespace engine
