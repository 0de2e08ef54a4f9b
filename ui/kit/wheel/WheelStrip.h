#pragma once
// The look of the multiplier strip, built from the kit: seven rounded tiles on a white pill, warmer as
// the multiplier grows, each with its "×N" label, and a dark cursor over them. The strip is the returned
// component's object, centred on its parent at the given size; place it with its RectTransform.
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace UI::Kit::Wheel {

class WheelOfFortune;

class WheelStrip {
public:
    static WheelOfFortune* Build(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                 float sweepSeconds);
};

}  // namespace UI::Kit::Wheel
