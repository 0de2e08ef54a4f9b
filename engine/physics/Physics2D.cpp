/*
 * Forwards the 2D gravity to the running App's PhysicsWorld, looked up on each call.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector2 Physics2D::GetGravity() {
    return PhysicsWorld::Current().GetGravity2D();
}
void Physics2D::SetGravity(Vector2 gravity) {
    PhysicsWorld::Current().SetGravity2D(gravity);
}

}  // namespace engine
