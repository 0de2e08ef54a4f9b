/*
 * Builds a prefab's tree under an inactive staging object in the destination scene, applies the
 * pose and the prepare callback there, then moves the root to its parent. The shorter overloads
 * fill in the options and call the first.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, const InstantiateOptions& options) {
    if (!prefab) {
        Log::Error("cannot instantiate an empty prefab \"{}\"", prefab.name);
        return nullptr;
    }
    Scene& scene = options.parent ? *options.parent->GetGameObject()->GetScene() : World::Current().GetActiveScene();
    GameObject* staging = GameObject::Create("(staging)", scene, false);
    GameObject* root = nullptr;
    try {
        root = prefab.build(staging->GetTransform());
        // A factory may ignore the given parent; under staging the root stays inactive while it is
        // prepared.
        if (root && root->GetTransform()->GetParent() != staging->GetTransform())
            root->GetTransform()->SetParent(staging->GetTransform(), false);
        if (root) {
            Transform* t = root->GetTransform();
            if (options.position) t->SetLocalPosition(*options.position);
            if (options.rotation) t->SetLocalRotation(*options.rotation);
            if (options.prepare) options.prepare(root);
        }
    } catch (const std::exception& e) {
        Log::Error("prefab \"{}\" failed to build: {}", prefab.name, e.what());
        // Failures in prepare land here too; what was built under staging is destroyed with it.
        root = nullptr;
    }
    if (root) {
        Transform* t = root->GetTransform();
        Vector3 scale = t->GetLocalScale();
        // With a pose given, reparenting keeps it in world space. That would also turn local scale
        // 1 into 0.5 under a parent scaled by 2, so the saved scale is put back.
        bool world = options.position || options.rotation;
        t->SetParent(options.parent, world);
        if (world) t->SetLocalScale(scale);
    }
    GameObject::DestroyImmediate(staging);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    InstantiateOptions o;
    o.parent = parent;
    return Instantiate(prefab, o);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    InstantiateOptions o;
    o.parent = parent;
    o.position = position;
    o.rotation = rotation;
    return Instantiate(prefab, o);
}

}  // namespace engine
