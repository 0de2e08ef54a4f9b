#pragma once
// Keeps an object between two followed points (glasses between the eyes, say): it moves by the mean of
// their movements and turns, about one of its own axes, as the line from the first to the second turns.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Game::Care {

class TwoPointsAdjuster final : public engine::Component {
public:
    enum class Direction { Up = 0, MinusUp = 1, Forward = 2, MinusForward = 3, Right = 4, MinusRight = 5 };

    // The poses the object keeps relative to are taken at start (or now, if it has started).
    void SetPoints(engine::Transform* transform0, engine::Transform* transform1, Direction adjustPlaneNormalDirection);

    void Start() override;
    void LateUpdate() override;

private:
    void Capture();
    // The axis as a direction in the object's own space.
    engine::Vector3 LocalAxis() const;

    Direction _adjustPlaneNormalDirection = Direction::Forward;
    engine::Ref<engine::Transform> _transform0;
    engine::Ref<engine::Transform> _transform1;
    engine::Vector3 _initialPosition;
    engine::Vector3 _initialDirection;
    engine::Vector3 _initialPosition0;
    engine::Vector3 _initialPosition1;
    engine::Vector3 _forward;
    engine::Quaternion _initialRotation;
    bool _captured = false;
    bool _started = false;
};

}  // namespace Game::Care
