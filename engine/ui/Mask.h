#pragma once
// Clips the children to the rect of the graphic on the same object (an Image, typically), like
// RectMask2D, and can hide that graphic while it clips (it still catches pointers then). Only
// rectangular clips are made: a mask graphic's shape (rounded corners) is not cut out.
#include "engine/ui/UiComponent.h"

namespace engine {

class Mask final : public UiComponent {
public:
    bool GetShowMaskGraphic() const { return showGraphic_; }
    void SetShowMaskGraphic(bool show) { showGraphic_ = show; }
    unsigned UiKind() const override { return kClip; }

private:
    bool showGraphic_ = true;
};

}  // namespace engine
