#pragma once
// Components and their lifecycle. For each component, in this order:
//   Awake      once, when it is added to an object that is active in the hierarchy, or when the
//              object first becomes active;
//   OnEnable   after Awake, and whenever it becomes enabled and active again;
//   Start      once, at the beginning of the first fixed step or Update phase after it was enabled,
//              before any FixedUpdate or Update (a component created during Update starts next frame);
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while enabled and active, in creation order;
//   OnDisable  whenever it stops being enabled and active, and before destruction;
//   OnDestroy  once, when it is destroyed (only if it was awoken).
// Destroy is deferred to the Cleanup phase of the frame (or a delay later); its lifetime token is
// cancelled at that moment, before OnDisable and OnDestroy.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Injector;
class Transform;

class Component : public Object {
public:
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Field injection for components built by prefab factories; the container calls it before Awake.
    virtual void Inject(Injector&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
    bool pendingStart_ = false;
    bool ticks_ = true;           // the Transform and other passive components skip the per-frame lists
};

}  // namespace engine
