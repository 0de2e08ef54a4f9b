/*
 * Both lookups ask the raycaster stored in the raycast result for its camera, and give nullptr
 * when no raycaster is stored.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

Camera* PointerEventData::EnterEventCamera() const {
    const BaseRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->GetEventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
    const BaseRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->GetEventCamera() : nullptr;
}

}  // namespace engine
