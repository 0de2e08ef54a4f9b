#pragma once
// Clips the object's children to its rect: drawing (by scissor) and pointer hits alike. The clip is
// the rect's axis-aligned box in canvas space, so a rotated mask clips to its bounding box.
#include "engine/ui/UiComponent.h"

namespace engine {

class RectMask2D final : public UiComponent {
public:
    unsigned UiKind() const override { return kClip; }
};

}  // namespace engine
