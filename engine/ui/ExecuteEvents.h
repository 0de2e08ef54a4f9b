#pragma once
// Delivering an event to the handlers of an object. Only enabled components on active objects take
// events; a handler that throws is logged and the others still run.
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class ExecuteEvents {
public:
    // The first object from `start` up its parents with an enabled handler of that kind.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* g = start; g; g = Parent(g))
            if (HasHandler<Handler>(g)) return g;
        return nullptr;
    }

    template <class Handler>
    static bool HasHandler(const GameObject* go) {
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) return false;
        for (Handler* h : go->GetComponents<Handler>())
            if (Takes(h)) return true;
        return false;
    }

    // Calls fn(handler) on every enabled handler on the object; false when it has none.
    template <class Handler, class Fn>
    static bool Execute(GameObject* target, Fn&& fn) {
        if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return false;
        bool any = false;
        // A copy: a handler may add or remove components.
        const std::vector<Handler*> handlers = target->GetComponents<Handler>();
        for (Handler* h : handlers) {
            if (!Takes(h)) continue;
            any = true;
            try {
                fn(*h);
            } catch (const std::exception& e) {
                Log::Exception("UI event handler on \"" + target->GetName() + "\"", e);
            }
        }
        return any;
    }

    // Execute on the first object from `start` up that has a handler; returns that object.
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
        GameObject* target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler>(target, fn);
        return target;
    }

    static GameObject* Parent(const GameObject* go) {
        const Transform* p = go->GetTransform()->GetParent();
        return p ? p->GetGameObject() : nullptr;
    }

private:
    template <class Handler>
    static bool Takes(Handler* h) {
        const auto* c = dynamic_cast<const Component*>(h);
        return c && !c->IsDestroyed() && c->IsActiveAndEnabled();
    }
};

}  // namespace engine
