/*
 * Wraps each shape's own world-space cast with the checks and hit fields that colliders share, and
 * keeps a collider registered with the PhysicsWorld while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::GetAttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    // Written as !(>=) so that a NaN maxDistance is refused along with a negative one.
    if (!IsActiveAndEnabled() || !(maxDistance >= 0.0f) || ray.direction.SqrMagnitude() < 0.5f) return false;
    // Cast into a local so that a miss leaves the caller's hit untouched.
    RaycastHit h;
    if (!CastRay(ray, maxDistance, h) || h.distance > maxDistance) return false;
    h.collider = this;
    h.rigidbody = GetAttachedRigidbody();
    hit = h;
    return true;
}

void Collider::OnEnable() {
    world_ = &App::Current().Extension<PhysicsWorld>();
    world_->Register(this);
}

void Collider::OnDisable() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // Cleared before unregistering, so a repeated OnDisable returns early.
    world_ = nullptr;
    world->Unregister(this);
}

}  // namespace engine
