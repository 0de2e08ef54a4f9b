#pragma once
// The state of one pointer (a finger, or the mouse when it is not presented as a touch), kept by the
// event system from press to release and passed to every handler. Positions are screen pixels from the
// bottom-left. The press target gets up; the click goes to the click handler found at the press when
// the release lands on it again, unless a drag began in between.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = 0;  // the touch's finger id; EventSystem::kMousePointerId for the mouse
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;  // wheel steps, for scroll handlers
    int clickCount = 0;   // 2 for a second press on the same target in quick succession
    double clickTime = 0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;          // the object under the pointer
    Ref<GameObject> pointerPress;          // the object that took the press (a pointer-down handler)
    Ref<GameObject> rawPointerPress;       // what was under the pointer at the press
    Ref<GameObject> pointerClick;          // the click handler found at the press
    Ref<GameObject> pointerDrag;           // the drag handler found at the press
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off for this press
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    // The camera of the raycaster that found the object (nullptr for overlay canvases).
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;
};

}  // namespace engine
