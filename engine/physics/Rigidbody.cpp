/*
 * Collects forces between physics steps and turns them into velocity and pose once per step. The
 * Add methods only sum into linear_ and angular_, which have one slot per ForceMode, and Integrate
 * consumes and clears those sums together with any pending move targets. The pose itself lives in
 * the Transform, which Integrate reads at its start and writes at its end. Enabling registers the
 * body with the current app's PhysicsWorld, and disabling takes it out again.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Slots in linear_ and angular_. A further ForceMode would need larger arrays and a higher bound
// in the clearing loop of Integrate.
constexpr int kForce = static_cast<int>(ForceMode::Force);
constexpr int kAcceleration = static_cast<int>(ForceMode::Acceleration);
constexpr int kImpulse = static_cast<int>(ForceMode::Impulse);
constexpr int kVelocityChange = static_cast<int>(ForceMode::VelocityChange);

Vector3 Freeze(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy,
               RigidbodyConstraints fz) {
    if (HasAny(c, fx)) v.x = 0;
    if (HasAny(c, fy)) v.y = 0;
    if (HasAny(c, fz)) v.z = 0;
    return v;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused as well. Integrate divides by mass_
    // and relies on it being positive.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("rigidbody on \"{}\": mass {} is not positive; it stays {}",
                     GetGameObject() ? GetGameObject()->GetName() : "", mass, mass_);
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
    // NaN also compares false and becomes 0, so the divisor 1 + drag * dt never drops below 1.
    drag_ = drag > 0.0f ? drag : 0.0f;
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag > 0.0f ? drag : 0.0f;
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    const Transform* t = GetTransform();
    return t->GetPosition() + t->GetRotation() * centerOfMass_;
}

Vector3 Rigidbody::GetInertiaTensor() const {
    if (inertia_) return *inertia_;
    bool any = false;
    Bounds all;
    if (GetGameObject())
        for (Collider* c : GetGameObject()->GetComponentsInChildren<Collider>()) {
            // A collider below this object can be attached to another body; it must not count
            // towards this one.
            if (c->GetAttachedRigidbody() != this) continue;
            const Bounds b = c->GetBounds();
            // The first bounds replace the default value instead of growing it, which could pull
            // in space that no collider fills.
            if (!any)
                all = b, any = true;
            else
                all.Encapsulate(b);
        }
    Vector3 s = any ? all.Size() : Vector3::One();
    // Bounds of practically no size would give moments near zero, so the 1 m cube stands in.
    if (s.SqrMagnitude() < 1e-12f) s = Vector3::One();
    // Mass 3 and size (2, 4, 6) give k = 0.25 and moments 0.25 * (16 + 36) = 13, 10 and 5.
    const float k = mass_ / 12.0f;
    return {k * (s.y * s.y + s.z * s.z), k * (s.x * s.x + s.z * s.z), k * (s.x * s.x + s.y * s.y)};
}

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    if (!(tensor.x > 0.0f && tensor.y > 0.0f && tensor.z > 0.0f)) {
        Log::Warning("rigidbody: inertia tensor ({}, {}, {}) needs positive moments; it is not changed",
                     tensor.x, tensor.y, tensor.z);
        return;
    }
    inertia_ = tensor;
}

Vector3 Rigidbody::GetPosition() const {
    return GetTransform()->GetPosition();
}
void Rigidbody::SetPosition(Vector3 p) {
    GetTransform()->SetPosition(p);
}
Quaternion Rigidbody::GetRotation() const {
    return GetTransform()->GetRotation();
}
void Rigidbody::SetRotation(Quaternion q) {
    GetTransform()->SetRotation(q);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // One NaN in the sum would spread to the velocity and from there to the Transform.
    if (!Finite(force)) {
        Log::Warning("rigidbody: a non-finite force is ignored");
        return;
    }
    linear_[static_cast<int>(mode)] += force;
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    // The rotation is the one at the time of the call; turning the body before the step does not
    // redirect the force.
    AddForce(GetRotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    // Both are checked before either sum changes, so a bad position cannot leave the push without
    // its torque.
    if (!Finite(force) || !Finite(position)) {
        Log::Warning("rigidbody: a non-finite force or position is ignored");
        return;
    }
    linear_[static_cast<int>(mode)] += force;
    angular_[static_cast<int>(mode)] += Vector3::Cross(position - GetWorldCenterOfMass(), force);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Finite(torque)) {
        Log::Warning("rigidbody: a non-finite torque is ignored");
        return;
    }
    angular_[static_cast<int>(mode)] += torque;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - GetWorldCenterOfMass());
}

void Rigidbody::OnEnable() {
    // The world is remembered so that OnDisable unregisters from this same one, whichever app is
    // current by then.
    world_ = &App::Current().Extension<PhysicsWorld>();
    world_->Register(this);
}

void Rigidbody::OnDisable() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    world_ = nullptr;
    world->Unregister(this);
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    Transform* t = GetTransform();
    Vector3 pos = t->GetPosition();
    Quaternion rot = t->GetRotation();
    bool moved = false;
    // Targets come before the kinematic test, so they move both kinds of body. Each is used once;
    // a dynamic body then integrates on from it.
    if (targetPosition_) pos = *targetPosition_, targetPosition_.reset(), moved = true;
    if (targetRotation_) rot = *targetRotation_, targetRotation_.reset(), moved = true;

    if (!isKinematic_ && dt > 0.0f) {
        using C = RigidbodyConstraints;
        const Vector3 g = useGravity_ ? gravity : Vector3::Zero();
        velocity_ += (linear_[kForce] / mass_ + linear_[kAcceleration] + g) * dt + linear_[kImpulse] / mass_ +
                     linear_[kVelocityChange];
        velocity_ *= 1.0f / (1.0f + drag_ * dt);
        // Comes after forces and drag but before the position moves, so speed given through
        // SetVelocity is stopped on frozen axes too.
        velocity_ =
            Freeze(velocity_, constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);

        const Vector3 torque = angular_[kForce] * dt + angular_[kImpulse];
        // Without torque the tensor is not needed, which saves a walk over the child colliders.
        if (torque.SqrMagnitude() > 0.0f) {
            // Through the body's principal axes: w += R I^-1 R^-1 torque.
            const Vector3 inertia = GetInertiaTensor();
            Vector3 local = rot.Inverse() * torque;
            local = {inertia.x > 0 ? local.x / inertia.x : 0, inertia.y > 0 ? local.y / inertia.y : 0,
                     inertia.z > 0 ? local.z / inertia.z : 0};
            angularVelocity_ += rot * local;
        }
        // These two modes bypass the inertia tensor, just as their linear counterparts bypass the
        // mass.
        angularVelocity_ += angular_[kAcceleration] * dt + angular_[kVelocityChange];
        angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
        angularVelocity_ = Freeze(angularVelocity_, constraints_, C::FreezeRotationX, C::FreezeRotationY,
                                  C::FreezeRotationZ);

        if (velocity_.SqrMagnitude() > 0.0f) pos += velocity_ * dt, moved = true;
        const float rate = angularVelocity_.Magnitude();
        // The guard also protects the division that makes the axis. A rate of 10 over 0.02 s turns
        // 0.2 rad, about 11.5 degrees; multiplying from the left turns about world axes.
        if (rate > 0.0f) {
            rot = (Quaternion::AngleAxis(rate * dt * Mathf::Rad2Deg, angularVelocity_ / rate) * rot)
                      .Normalized();
            moved = true;
        }
    }
    // Outside the block above, so forces added while kinematic are dropped and do not burst out
    // once the body is dynamic.
    for (int i = 0; i < 4; ++i) linear_[i] = angular_[i] = Vector3::Zero();
    if (moved) t->SetPositionAndRotation(pos, rot);
}

}  // namespace engine
