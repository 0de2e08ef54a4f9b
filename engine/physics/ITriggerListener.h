#pragma once
// Implemented by components that want trigger overlaps. A pair of colliders reports when at least one
// is a trigger and at least one has a Rigidbody (not the same one), and both are boxes, spheres or
// capsules. The physics step checks overlaps after integrating: Enter on the first step they overlap,
// Stay on each later step they still do, Exit on the first step they no longer do, or at once when
// either collider is disabled, its object deactivated, or destroyed. There is no continuous
// detection: a body that passes through a trigger between two steps reports nothing.
// Each collider's listeners hear about the other collider: every listener component on the
// collider's object and, when different, on its Rigidbody's object, enabled or not.
namespace engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine
