/*
 * Makes an object follow two points: it moves with their midpoint and turns with the line between
 * them. A reference pose is captured at Start, or at SetPoints once started, and LateUpdate
 * derives the current pose from it.
 */
#include "care/keypoints/TwoPointsAdjuster.h"

namespace Game::Care {

void TwoPointsAdjuster::SetPoints(engine::Transform* transform0, engine::Transform* transform1,
                                  Direction adjustPlaneNormalDirection) {
    _transform0 = transform0;
    _transform1 = transform1;
    _adjustPlaneNormalDirection = adjustPlaneNormalDirection;
    // Drops the old reference first, so with a null point LateUpdate does nothing until a capture
    // succeeds. Before Start the points are just stored.
    _captured = false;
    if (_started) Capture();
}

void TwoPointsAdjuster::Start() {
    _started = true;
    Capture();
}

engine::Vector3 TwoPointsAdjuster::LocalAxis() const {
    switch (_adjustPlaneNormalDirection) {
        case Direction::Up: return engine::Vector3::Up();
        case Direction::MinusUp: return engine::Vector3::Down();
        case Direction::Forward: return engine::Vector3::Forward();
        case Direction::MinusForward: return engine::Vector3::Back();
        case Direction::Right: return engine::Vector3::Right();
        case Direction::MinusRight: return engine::Vector3::Left();
    }
    return engine::Vector3::Forward();
}

void TwoPointsAdjuster::Capture() {
    auto* t0 = _transform0.Get();
    auto* t1 = _transform1.Get();
    if (!t0 || !t1) return;
    auto* self = GetTransform();
    _initialPosition = self->GetLocalPosition();
    _initialPosition0 = t0->GetLocalPosition();
    _initialPosition1 = t1->GetLocalPosition();
    _initialDirection = _initialPosition1 - _initialPosition0;
    // The turning axis is fixed at capture, so the sign of the angle does not depend on later
    // rotations.
    _forward = self->TransformDirection(LocalAxis());
    _initialRotation = self->GetLocalRotation();
    _captured = true;
}

void TwoPointsAdjuster::LateUpdate() {
    auto* t0 = _transform0.Get();
    auto* t1 = _transform1.Get();
    if (!_captured || !t0 || !t1) return;
    const engine::Vector3 p0 = t0->GetLocalPosition();
    const engine::Vector3 p1 = t1->GetLocalPosition();
    auto* self = GetTransform();
    // Half the sum of both shifts is the shift of the midpoint: one point moving by 2 while the
    // other rests moves the object by 1. Measuring from the captured pose keeps errors from adding
    // up over frames.
    self->SetLocalPosition(_initialPosition + ((p0 - _initialPosition0) + (p1 - _initialPosition1)) * 0.5f);
    const float angle = engine::Vector3::SignedAngle(_initialDirection, p1 - p0, _forward);
    // About the object's own axis: turning about an axis leaves that axis where it was.
    self->SetLocalRotation(_initialRotation * engine::Quaternion::AngleAxis(angle, LocalAxis()));
}

}  // namespace Game::Care
