#pragma once
// A box of `size` around `center`, both in the object's local space, turned with the object and
// stretched by its lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 GetSize() const { return size_; }
    // Negative components are made positive, with a warning.
    void SetSize(Vector3 size);

    // The collider's box in world space.
    Geometry::BoxShape WorldBox() const;

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds ComputeBounds() const override;
    Geometry::ConvexShape GetConvexShape() const override;

private:
    Vector3 center_ = Vector3::Zero();
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
