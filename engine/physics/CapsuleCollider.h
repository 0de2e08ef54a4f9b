#pragma once
// A capsule around a local `center`: a segment along the local x, y or z axis (`direction` 0, 1, 2)
// swept by `radius`; `height` is the total length, end caps included. The radius scales with the
// larger lossy scale of the two cross axes, the height with the scale along the axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);  // negative: clamped to 0, with a warning
    float GetHeight() const { return height_; }
    void SetHeight(float height);  // negative: clamped to 0, with a warning
    int GetDirection() const { return direction_; }
    void SetDirection(int axis);  // outside 0..2: refused, with a warning

    // The segment and radius in world space.
    Geometry::CapsuleShape WorldCapsule() const;

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds ComputeBounds() const override;
    Geometry::ConvexShape GetConvexShape() const override;

private:
    Vector3 center_ = Vector3::Zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
