#pragma once
// Frustum tests used for culling, also handy for game code (is this point on screen?).
#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; normals point into the frustum.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // Conservative: a box near a frustum corner may pass though outside.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
