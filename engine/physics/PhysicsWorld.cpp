/*
 * Steps the bodies, finds which colliders overlap as triggers and answers ray casts, all over
 * lists that components join and leave through Register and Unregister. The three ray cast forms
 * share ForEachHit and differ in how they collect its hits. UpdateTriggers compares this step's
 * overlapping pairs with pairs_ from the step before to choose Enter, Stay or Exit, and Deliver
 * passes each event to both sides. Listeners may change the lists while events go out, so pairs_
 * must be up to date before any listener is called.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld(App& app) : app_(app) {
    tick_ =
        app.AddTick(Phase::FixedUpdate, TickOrder::Physics, [this] { Step(app_.GetTime().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    // The tick's lambda holds this world's address, so it must not outlive the world.
    app_.RemoveTick(tick_);
}

PhysicsWorld& PhysicsWorld::Current() {
    return App::Current().Extension<PhysicsWorld>();
}

void PhysicsWorld::Register(Collider* c) {
    // Registering twice keeps one entry; a second would double the collider's hits and pair it
    // with itself.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    std::erase(colliders_, c);
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != c && p.b != c) return false;
        ended.push_back(p);
        return true;
    });
    // Sent only after pairs_ has been cleaned: a listener may disable another collider and so come
    // back into this method, which would otherwise change pairs_ in mid-loop or report the same
    // exit twice.
    for (const Pair& p : ended) Deliver(TriggerEvent::Exit, p.a, p.b);
}

void PhysicsWorld::Register(Rigidbody* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void PhysicsWorld::Unregister(Rigidbody* b) {
    std::erase(bodies_, b);
}
void PhysicsWorld::Register(Rigidbody2D* b) {
    if (std::find(bodies2D_.begin(), bodies2D_.end(), b) == bodies2D_.end()) bodies2D_.push_back(b);
}
void PhysicsWorld::Unregister(Rigidbody2D* b) {
    std::erase(bodies2D_, b);
}

// Calls fn with at most one hit per collider, in order of registration and not of distance. The
// cheap tests come first: layer, trigger setting, bounds, then the exact shape.
template <class Fn>
void PhysicsWorld::ForEachHit(const Ray& ray, float maxDistance, int layerMask, Fn&& fn) {
    // Written as a negation so that a NaN distance is refused along with negative ones. The length
    // test refuses a zero direction and lets a unit one pass.
    if (!(maxDistance >= 0.0f) || ray.direction.SqrMagnitude() < 0.5f) return;
    for (Collider* c : colliders_) {
        if (!LayerMask::Contains(layerMask, c->GetGameObject()->GetLayer())) continue;
        if (c->IsTrigger() && !queriesHitTriggers_) continue;
        Bounds bounds = c->ComputeBounds();
        bounds.Expand(1e-4f);  // the exact test decides grazing rays
        float enter;
        if (!bounds.IntersectRay(ray, enter) || enter > maxDistance) continue;
        RaycastHit h;
        if (!c->CastRay(ray, maxDistance, h) || h.distance > maxDistance) continue;
        h.collider = c;
        h.rigidbody = c->GetAttachedRigidbody();
        fn(h);
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool any = false;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // On equal distances the collider registered first wins. With no hit at all, the caller's
        // hit is left as it was.
        if (!any || h.distance < hit.distance) hit = h;
        any = true;
    });
    return any;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, RaycastHit* buffer, int capacity, float maxDistance,
                                  int layerMask) {
    if (capacity <= 0) return 0;
    if (!buffer) {
        Log::Error("RaycastNonAlloc: no buffer for {} hits", capacity);
        return 0;
    }
    int count = 0;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // An insertion sort within the buffer. With capacity 2 and hits at 5, 3 and 4, it holds
        // [5], then [3, 5]; the 4 is nearer than the last entry, so it replaces the 5 and gives
        // [3, 4]. A hit at 6 would be dropped here.
        if (count == capacity && h.distance >= buffer[count - 1].distance) return;
        int i = count < capacity ? count++ : capacity - 1;
        for (; i > 0 && buffer[i - 1].distance > h.distance; --i) buffer[i] = buffer[i - 1];
        buffer[i] = h;
    });
    return count;
}

void PhysicsWorld::Step(float dt) {
    // Integration calls no game code, so the lists cannot change under it.
    for (Rigidbody* b : bodies_) b->Integrate(dt, gravity_);
    for (Rigidbody2D* b : bodies2D_) b->Integrate(dt, gravity2D_);
    UpdateTriggers();
}

void PhysicsWorld::UpdateTriggers() {
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        Geometry::ConvexShape shape;
        Bounds bounds;
    };
    std::vector<Entry> entries;
    bool anyTrigger = false;
    // Shapes and bounds are taken once per collider, after integration, and reused for each pair
    // it is tested in.
    for (Collider* c : colliders_) {
        Geometry::ConvexShape shape = c->GetConvexShape();
        if (shape.kind == Geometry::ConvexShape::Kind::None) continue;
        // Without a trigger no pair can report, so the pairwise tests are skipped; pairs left from
        // the last step still get their exits below.
        anyTrigger |= c->IsTrigger();
        entries.push_back({c, c->GetAttachedRigidbody(), shape, c->ComputeBounds()});
    }
    std::vector<Pair> now;
    if (anyTrigger)
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const Entry& a = entries[i];
                const Entry& b = entries[j];
                if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) continue;
                // Colliders of the same body don't report each other, and neither do two without a
                // body. One body against none passes.
                if ((!a.body && !b.body) || a.body == b.body) continue;
                if (!a.bounds.Intersects(b.bounds) || !Geometry::Overlap(a.shape, b.shape)) continue;
                now.push_back({a.collider, b.collider});
            }
    if (now.empty() && pairs_.empty()) return;

    // Comparing a with a and b with b is enough: the collider registered earlier is a in both
    // lists, and one that registers anew has lost its old pairs in Unregister.
    auto contains = [](const std::vector<Pair>& list, const Pair& p) {
        return std::any_of(list.begin(), list.end(), [&](const Pair& q) { return q.a == p.a && q.b == p.b; });
    };
    // Exits first, so a body moving from one trigger into the next leaves before it enters.
    std::vector<Pending> events;
    // A pair also ends here without any movement, for instance when its only trigger stops being
    // one.
    for (const Pair& p : pairs_)
        if (!contains(now, p)) events.push_back({TriggerEvent::Exit, Ref<Collider>(p.a), Ref<Collider>(p.b)});
    for (const Pair& p : now)
        events.push_back({contains(pairs_, p) ? TriggerEvent::Stay : TriggerEvent::Enter, Ref<Collider>(p.a),
                          Ref<Collider>(p.b)});
    // Stored before the events go out, so that a collider disabled in its own Enter callback is
    // found in pairs_ by Unregister and gets its Exit at once.
    pairs_ = std::move(now);

    // Listeners may disable or destroy colliders; a disabled one has already reported its exits.
    for (const Pending& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // An Exit goes out even if a collider has since been disabled: its pair is no longer in
        // pairs_, so Unregister has not reported it.
        if (e.event != TriggerEvent::Exit && (a->world_ != this || b->world_ != this)) continue;
        Deliver(e.event, a, b);
    }
}

void PhysicsWorld::Deliver(TriggerEvent event, Collider* a, Collider* b) {
    DeliverTo(event, a, b);
    DeliverTo(event, b, a);
}

// Tells the listeners on self's object, then those on its body's object, about other.
void PhysicsWorld::DeliverTo(TriggerEvent event, Collider* self, Collider* other) {
    GameObject* own = self->GetGameObject();
    if (!own) return;
    // Inactive parents count too: the exit of a deactivated object still reaches its body's object.
    Rigidbody* body = self->GetComponentInParent<Rigidbody>(true);
    GameObject* bodyObject = body && body->GetGameObject() != own ? body->GetGameObject() : nullptr;
    // Collected before the first call, because a callback may add or remove components on these
    // objects. A listener destroyed by an earlier callback is then skipped.
    std::vector<Ref<Component>> listeners;
    for (GameObject* go : {own, bodyObject}) {
        if (!go) continue;
        for (const auto& c : go->Components())
            if (!c->IsDestroyed() && dynamic_cast<ITriggerListener*>(c.get()))
                listeners.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        if (!c) continue;
        auto* l = dynamic_cast<ITriggerListener*>(c);
        // Caught for each listener, so one that throws a standard exception doesn't keep the
        // others from hearing the event.
        try {
            switch (event) {
                case TriggerEvent::Enter:
                    l->OnTriggerEnter(other);
                    break;
                case TriggerEvent::Stay:
                    l->OnTriggerStay(other);
                    break;
                case TriggerEvent::Exit:
                    l->OnTriggerExit(other);
                    break;
            }
        } catch (const std::exception& ex) {
            Log::Exception("a trigger callback on \"" + c->GetGameObject()->GetName() + "\"", ex);
        }
    }
}

}  // namespace engine
