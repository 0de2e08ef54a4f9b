#pragma once
// One object under a pointer, as a raycaster found it. UI hits come before scene hits (canvases draw
// over the scene), the later-drawn canvas and graphic first; scene hits by camera depth, then nearest.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;     // from the event camera; 0 on an overlay canvas
    Vector3 worldPosition;  // where the pointer met the graphic or collider
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool isUi = false;      // found by a GraphicRaycaster
    int sortingOrder = 0;   // the canvas's
    int canvasIndex = -1;   // the canvas's place in drawing order
    int depth = 0;          // the graphic's place in its canvas's drawing order
    float cameraDepth = 0;  // scene hits: the camera's depth

    bool IsValid() const { return static_cast<bool>(gameObject); }
    GameObject* GetGameObject() const { return gameObject.Get(); }

    // True when a lies over b.
    static bool Before(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
