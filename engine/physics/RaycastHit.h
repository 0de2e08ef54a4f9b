#pragma once
// What a ray cast reports about the surface it met.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, pointing out of the surface towards the ray's origin side
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    int triangleIndex = -1;          // mesh colliders only
    // Weights of the triangle's three vertices at the hit point (mesh colliders only).
    Vector3 barycentricCoordinate;
    // Interpolated from the mesh's uvs when it has them; zero otherwise.
    Vector2 textureCoord;

    // The body's transform when there is a body, else the collider's.
    Transform* GetTransform() const;
};

}  // namespace engine
