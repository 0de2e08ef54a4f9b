#pragma once
// Data only: where a radial arrangement starts and how far out it sits; nothing lays it out yet.
#include "engine/core/Component.h"

namespace UI::Kit::Layout {

class RadialLayoutGroup final : public engine::Component {
public:
    float _initialAngle = -90;
    float _radius = 1;
};

}  // namespace UI::Kit::Layout
