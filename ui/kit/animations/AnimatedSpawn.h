#pragma once
// Once, after a delay: slides the object along one axis to a fixed local coordinate.
#include "engine/core/Component.h"

namespace UI::Kit::Animations {

class AnimatedSpawn final : public engine::Component {
public:
    enum class Direction { Vertical, Horizontal };

    void Setup(Direction direction, float endPoint, float duration, int delayMs);

    void Start() override;

private:
    Direction _moveDirection = Direction::Vertical;
    float _endPoint = 0;
    float _duration = 0.3f;
    int _delay = 0;
};

}  // namespace UI::Kit::Animations
