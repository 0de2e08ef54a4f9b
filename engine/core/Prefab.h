#pragma once
// A prefab is a factory: it builds an object tree under the parent it is given and returns the root.
// Instantiate builds it under an inactive staging object, lets the caller prepare it (the container
// injects it there), and only then moves it into place, so Awake and OnEnable see a prepared object.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

struct Prefab {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position;     // world space
    std::optional<Quaternion> rotation;  // world space
    std::function<void(GameObject* root)> prepare;
};

// Returns nullptr (and logs) when the prefab is empty or its factory fails.
GameObject* Instantiate(const Prefab& prefab, const InstantiateOptions& options = {});
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
