/*
 * Launches the flying item on an arc worked out from gravity, and answers where it is. The
 * collider and the time-scalable body are looked up on the same object at first use and kept, so
 * both must be there before a throw.
 */
#include "minigames/slicing/WholeStuffItemView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"
#include "minigames/slicing/StuffItem.h"

namespace Game::MiniGames::ZuvurOvezu {

void WholeStuffItemView::Initialize(StuffItem* item) { _stuffItem = item; }

StuffItem* WholeStuffItemView::Item() const { return _stuffItem.Get(); }

engine::Collider* WholeStuffItemView::Collider() {
    if (!_collider) _collider = GetGameObject()->GetComponent<engine::Collider>();
    return _collider.Get();
}

Utils::TimeScale::TimeScalableRigidbody* WholeStuffItemView::GetRigidbody() {
    if (!_rigidbody) _rigidbody = GetGameObject()->GetComponent<Utils::TimeScale::TimeScalableRigidbody>();
    return _rigidbody.Get();
}

void WholeStuffItemView::ThrowFromTo(engine::Vector3 initialPos, engine::Vector3 targetPos) {
    GetTransform()->SetPositionAndRotation(initialPos, engine::Quaternion::Identity());
    auto* body = GetRigidbody();
    // Without a body the item is placed at the start but not launched.
    if (!body) return;
    // The body gets the same pose as the transform, so that the two agree at launch, and stops
    // being kinematic so that the velocity can carry it.
    if (engine::Rigidbody* physics = body->PhysicsBody()) {
        physics->SetIsKinematic(false);
        physics->SetPosition(initialPos);
        physics->SetRotation(engine::Quaternion::Identity());
    }
    const engine::Vector3 gravity = engine::Physics::GetGravity();
    const float g = gravity.Magnitude();
    const engine::Vector3 up = g > 0 ? -gravity / g : engine::Vector3::Up();
    const engine::Vector3 d = targetPos - GetTransform()->GetPosition();
    const float h = std::max(std::abs(engine::Vector3::Dot(d, up)), kMinimumRise);
    const engine::Vector3 sideways = d - up * engine::Vector3::Dot(d, up);
    engine::Vector3 velocity;
    if (g > 0) {
        // With g = 10 and a rise of 5, v is 10 and the top comes after t = 1 s; a sideways offset
        // of 3 then needs 3 units a second.
        const float v = std::sqrt(std::abs(g * 2 * h));
        const float t = std::abs(v / g);
        velocity = up * v + sideways / t;
    } else {
        velocity = d;  // no gravity: straight there in a second
    }
    body->SetVelocity(velocity);
    body->SetAngularVelocity(engine::Random::Shared().InsideUnitSphere() * 5);
}

bool WholeStuffItemView::IsAboveDeactivationHeight(float deactivationHeight) {
    // An item exactly at the height already counts as not above it.
    return deactivationHeight < GetTransform()->GetPosition().y;
}

void WholeStuffItemView::Deactivate() { GetGameObject()->SetActive(false); }

}  // namespace Game::MiniGames::ZuvurOvezu
