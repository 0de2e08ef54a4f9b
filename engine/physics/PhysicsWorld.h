#pragma once
// The physics of one App (App::Extension<PhysicsWorld>()): the enabled colliders and bodies, the
// settings the Physics statics expose, and the step that runs each fixed update at
// TickOrder::Physics, integrating the bodies and then reporting trigger overlaps.
#include <cstdint>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class App;
class Collider;
class Rigidbody;
class Rigidbody2D;

class PhysicsWorld {
public:
    explicit PhysicsWorld(App& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running App's.
    static PhysicsWorld& Current();

    Vector3 GetGravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    Vector2 GetGravity2D() const { return gravity2D_; }
    void SetGravity2D(Vector2 g) { gravity2D_ = g; }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool QueriesHitBackfaces() const { return queriesHitBackfaces_; }
    void SetQueriesHitBackfaces(bool hit) { queriesHitBackfaces_ = hit; }

    // Ray casts over every registered collider on a layer in the mask; each collider gives at most its
    // nearest hit, and hits farther than maxDistance are dropped.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                 int layerMask = LayerMask::DefaultRaycastLayers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                       int layerMask = LayerMask::DefaultRaycastLayers);
    // The nearest `capacity` hits, sorted by distance; writes nothing past buffer[capacity - 1].
    int RaycastNonAlloc(const Ray& ray, RaycastHit* buffer, int capacity, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);

    // One step of dt seconds; the fixed update runs it with the fixed step.
    void Step(float dt);

    const std::vector<Collider*>& Colliders() const { return colliders_; }

    // Called by the components as they are enabled and disabled.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);
    void Register(Rigidbody2D* b);
    void Unregister(Rigidbody2D* b);

private:
    enum class TriggerEvent { Enter, Stay, Exit };
    struct Pair {
        Collider* a;
        Collider* b;
    };
    struct Pending {
        TriggerEvent event;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    template <class Fn>
    void ForEachHit(const Ray& ray, float maxDistance, int layerMask, Fn&& fn);
    void UpdateTriggers();
    void Deliver(TriggerEvent event, Collider* a, Collider* b);
    static void DeliverTo(TriggerEvent event, Collider* self, Collider* other);

    App& app_;
    std::uint64_t tick_ = 0;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    Vector2 gravity2D_{0.0f, -9.81f};
    bool queriesHitTriggers_ = true;
    bool queriesHitBackfaces_ = false;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody2D*> bodies2D_;
    // Overlapping trigger pairs as of the last step; every collider in it is registered.
    std::vector<Pair> pairs_;
};

}  // namespace engine
