#pragma once
// On tablet-like proportions (height / width under 1.5) the canvas scales by the height.
#include "engine/core/Component.h"

namespace UI::Kit::Layout {

class TabletCanvasScalerAdjuster final : public engine::Component {
public:
    static constexpr float TabletRatio = 1.5f;
    void Awake() override;
};

}  // namespace UI::Kit::Layout
