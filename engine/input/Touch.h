#pragma once
// One finger on the screen as of the current frame, in screen pixels from the bottom-left corner
// with y up.
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // touched down this frame
    Moved,       // moved since the last frame
    Stationary,  // down, and still since the last frame
    Ended,       // lifted this frame; gone next frame
    Canceled,    // taken away by the system (focus lost, mouse-as-touch turned off); gone next frame
};

struct Touch {
    // Small and stable while the finger is down: the lowest number no other current touch uses.
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    // Unscaled seconds between this frame and the last frame in which the touch changed (began,
    // moved or ended); 0 on the frame it began.
    float deltaTime = 0;
    // 1 for a first touch, 2 for a second one quickly at nearly the same place, ...
    int tapCount = 0;
};

}  // namespace engine
