#pragma once
// Finds what lies under a pointer for the event system. Enabled raycasters register themselves; the
// event system asks them all and orders the results (RaycastResult::Before).
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Camera;

class BaseRaycaster : public UiComponent {
public:
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    // nullptr for an overlay canvas.
    virtual Camera* GetEventCamera() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
