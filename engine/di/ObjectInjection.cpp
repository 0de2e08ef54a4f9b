/*
 * Passes a tree's components, transforms excepted, to the container, and hooks that step into
 * prefab instantiation.
 */
#include "engine/di/ObjectInjection.h"

namespace engine {

void InjectGameObject(Container& container, GameObject* root) {
    if (!root) return;
    for (Component* c : root->GetComponentsInChildren<Component>(true))
        if (!dynamic_cast<Transform*>(c)) container.InjectInto(*c);
}

GameObject* InstantiatePrefab(Container& container, const Prefab& prefab, InstantiateOptions options) {
    // The caller's prepare is kept and run after injection, so it sees components that already
    // have their dependencies.
    auto outer = std::move(options.prepare);
    options.prepare = [&container, outer](GameObject* root) {
        InjectGameObject(container, root);
        if (outer) outer(root);
    };
    return Instantiate(prefab, options);
}

}  // namespace engine
