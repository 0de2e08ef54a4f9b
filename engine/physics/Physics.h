#pragma once
// The physics module: a 3D subset (rigid bodies, box, sphere, capsule and mesh colliders, ray casts,
// triggers) plus a minimal 2D body. The statics below act on the running App's PhysicsWorld.
//
// Ray casts: a ray that starts inside a box, sphere or capsule does not hit it; mesh colliders are
// one-sided (clockwise front faces) unless QueriesHitBackfaces is set. Inactive objects and disabled
// colliders are never hit; trigger colliders are hit while QueriesHitTriggers is set (the default).
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class Physics {
public:
    static Vector3 GetGravity();  // default (0, -9.81, 0)
    static void SetGravity(Vector3 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool hit);

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    // Whether anything is hit.
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    // Every hit (one per collider), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers);
    // The nearest `capacity` hits, nearest first, into a caller's buffer; returns how many were
    // written. Allocates nothing (a mesh collider may build its search tree on first use).
    static int RaycastNonAlloc(const Ray& ray, RaycastHit* buffer, int capacity,
                               float maxDistance = Mathf::Infinity,
                               int layerMask = LayerMask::DefaultRaycastLayers);

    // Runs one physics step now, outside the fixed update.
    static void Simulate(float dt);
};

}  // namespace engine
