#pragma once
// Pointer hits on the graphics of the canvas on the same object: raycast targets whose rect contains
// the pointer, inside every clip rect above them, not under a canvas group that lets rays through.
// Disabling it makes the whole canvas transparent to pointers.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
};

}  // namespace engine
