#pragma once
// Injection of scene objects: every component of a tree gets Inject(Injector&) from the container
// before its Awake, so a prefab's components see their dependencies from the first hook on.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"

namespace engine {

// Injects every component of the object and its children, inactive ones included.
void InjectGameObject(Container& container, GameObject* root);

// Instantiates the prefab and injects it while it is still inactive.
GameObject* InstantiatePrefab(Container& container, const Prefab& prefab, InstantiateOptions options = {});

// A new object with one component made through the container (injected before Awake).
template <class T, class... A>
T* NewGameObjectWith(Container& container, const std::string& name, Transform* parent = nullptr, A&&... args) {
    GameObject* go = GameObject::Create(name, parent, false);
    T* component = go->AddComponent<T>(std::forward<A>(args)...);
    container.InjectInto(*component);
    go->SetActive(true);
    return component;
}

}  // namespace engine
