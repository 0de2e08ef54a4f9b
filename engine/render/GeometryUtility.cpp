/*
 * Derives the six frustum planes from a view-projection matrix and tests boxes against them for
 * culling.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& vp) {
    const Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    // A point is inside when -w <= x, y, z <= w in clip space. Each bound is a sum or difference
    // of matrix rows: x + w >= 0 gives r3 + r0, the left plane.
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n{raw[i].x, raw[i].y, raw[i].z};
        const float len = n.Magnitude();
        // Unit normals make the plane distances world units.
        out[i].normal = len > 0 ? n / len : Vector3::Zero();
        out[i].distance = len > 0 ? raw[i].w / len : 0;
    }
    return out;
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix());
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const auto& p : planes) {
        // The corner farthest along the normal; if even that one is behind the plane, the whole
        // box is outside.
        const Vector3 corner{b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
                             b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
                             b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z)};
        if (p.GetDistanceToPoint(corner) < 0) return false;
    }
    return true;
}

}  // namespace engine
