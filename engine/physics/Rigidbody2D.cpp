/*
 * Steps a simple body in the xy plane, with the same cycle as Rigidbody: AddForce sums, and
 * Integrate consumes the sums once and moves the Transform. Registration with PhysicsWorld follows
 * enabling and disabling.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("2D rigidbody: mass {} is not positive; it stays {}", mass, mass_);
        return;
    }
    mass_ = mass;
}

// Only two sums are needed, one scaled by the step and one not; both are divided by the mass in
// Integrate.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!std::isfinite(force.x) || !std::isfinite(force.y)) {
        Log::Warning("2D rigidbody: a non-finite force is ignored");
        return;
    }
    (mode == ForceMode2D::Force ? force_ : impulse_) += force;
}

void Rigidbody2D::OnEnable() {
    world_ = &App::Current().Extension<PhysicsWorld>();
    world_->Register(this);
}

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    world_ = nullptr;
    world->Unregister(this);
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    // Taken and cleared before the early return, so forces added while kinematic are lost, not
    // saved up.
    const Vector2 force = force_, impulse = impulse_;
    force_ = impulse_ = Vector2::Zero();
    if (isKinematic_ || dt <= 0.0f) return;
    velocity_ += (force / mass_ + gravity * gravityScale_) * dt + impulse / mass_;
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    Transform* t = GetTransform();
    if (velocity_.SqrMagnitude() > 0.0f) {
        // Starting from the full position keeps z as it was.
        Vector3 p = t->GetPosition();
        p.x += velocity_.x * dt;
        p.y += velocity_.y * dt;
        t->SetPosition(p);
    }
    if (angularVelocity_ != 0.0f) t->Rotate(Vector3(0, 0, angularVelocity_ * dt), Space::World);
}

}  // namespace engine
