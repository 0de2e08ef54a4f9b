/*
 * Forwards each static call to the PhysicsWorld of the running App. The world is looked up anew on
 * each call and nothing is kept here, so settings belong to the App that is current when they are
 * made.
 */
#include "engine/physics/Physics.h"

namespace engine {

Vector3 Physics::GetGravity() {
    return PhysicsWorld::Current().GetGravity();
}
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::Current().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().SetQueriesHitTriggers(hit);
}
bool Physics::QueriesHitBackfaces() {
    return PhysicsWorld::Current().QueriesHitBackfaces();
}
void Physics::SetQueriesHitBackfaces(bool hit) {
    PhysicsWorld::Current().SetQueriesHitBackfaces(hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask);
}

// Still searches for the nearest hit and then drops it, so it costs as much as the overload that
// returns the hit.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* buffer, int capacity, float maxDistance,
                             int layerMask) {
    return PhysicsWorld::Current().RaycastNonAlloc(ray, buffer, capacity, maxDistance, layerMask);
}

// Trigger callbacks run before this returns. The step comes on top of those the fixed update runs.
void Physics::Simulate(float dt) {
    PhysicsWorld::Current().Step(dt);
}

}  // namespace engine
