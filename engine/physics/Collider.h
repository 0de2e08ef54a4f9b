#pragma once
// Base of the colliders. A collider follows its Transform's world pose and lossy scale, takes part in
// ray casts while it is enabled on an active object, and belongs to the nearest Rigidbody on its own
// object or a parent (if any). Trigger colliders report overlaps to ITriggerListener components.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    Rigidbody* GetAttachedRigidbody() const;
    // World-space axis-aligned box around the collider.
    Bounds GetBounds() const { return ComputeBounds(); }

    // Against this collider alone, whatever its layer or trigger flag; false while it is disabled or
    // its object inactive, and for a ray that starts inside a box, sphere or capsule.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity);

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    // World-space cast; the caller fills in the collider and body of the hit.
    virtual bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual Bounds ComputeBounds() const = 0;
    virtual Geometry::ConvexShape GetConvexShape() const { return {}; }

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;  // set while registered
};

}  // namespace engine
