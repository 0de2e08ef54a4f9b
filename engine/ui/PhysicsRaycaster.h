#pragma once
// Pointer hits on scene objects with colliders, through the camera on the same object: the nearest
// collider on a layer of the event mask (and the camera's culling mask) within the camera's clip range.
// Handlers on the collider's object (or its parents) then take pointer events like UI elements do.
#include "engine/physics/LayerMask.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster final : public BaseRaycaster {
public:
    int GetEventMask() const { return mask_; }
    void SetEventMask(int mask) { mask_ = mask; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;

private:
    int mask_ = LayerMask::DefaultRaycastLayers;
};

}  // namespace engine
