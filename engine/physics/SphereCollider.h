#pragma once
// A sphere around a local `center`. Under non-uniform scale it stays a sphere, its radius scaled by
// the largest axis of the lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float GetRadius() const { return radius_; }
    // A negative radius is clamped to 0, with a warning.
    void SetRadius(float radius);

    Vector3 WorldCenter() const;
    float WorldRadius() const;

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds ComputeBounds() const override;
    Geometry::ConvexShape GetConvexShape() const override;

private:
    Vector3 center_ = Vector3::Zero();
    float radius_ = 0.5f;
};

}  // namespace engine
