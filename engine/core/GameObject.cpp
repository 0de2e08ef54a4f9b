/*
 * Creates scene objects, moves them between scenes and delivers the activity hooks to their
 * components. Create first places a new object under a parent or scene root and only then calls
 * UpdateActiveInHierarchy, which works out the effective activity and passes a change down the
 * tree. Attach and UpdateActiveInHierarchy share the flags awoken_ and enabledCalled_, so that
 * Awake is not repeated and OnEnable pairs with OnDisable. Destruction is handed to the current
 * World.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

// activeInHierarchy_ is still false here, so Attach registers the Transform but runs no hooks on
// it.
GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_shared<Transform>();
    transform_ = t.get();
    Attach(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool active) {
    auto& world = World::Current();
    auto go = std::make_shared<GameObject>(name);
    go->activeSelf_ = active;
    GameObject* raw = go.get();
    if (parent) {
        // raw stays usable after go is moved, because the parent's child list then owns the
        // object.
        raw->SetScene(parent->GetGameObject()->scene_);
        parent->AdoptChild(std::move(go));
    } else {
        raw->SetScene(&world.GetActiveScene());
        world.GetActiveScene().AddRoot(std::move(go));
    }
    raw->UpdateActiveInHierarchy();
    return raw;
}

GameObject* GameObject::Create(const std::string& name, Scene& scene, bool active) {
    World::Current();  // fails clearly when no App runs
    auto go = std::make_shared<GameObject>(name);
    go->activeSelf_ = active;
    GameObject* raw = go.get();
    raw->SetScene(&scene);
    scene.AddRoot(std::move(go));
    raw->UpdateActiveInHierarchy();
    return raw;
}

GameObject* GameObject::Find(const std::string& name) {
    std::function<GameObject*(GameObject*)> search = [&](GameObject* g) -> GameObject* {
        // An inactive object ends the search of its whole branch, since nothing below it can be
        // active.
        if (!g->activeInHierarchy_ || g->IsDestroyed()) return nullptr;
        if (g->GetName() == name) return g;
        for (auto& c : g->transform_->children_)
            if (auto* f = search(c.get())) return f;
        return nullptr;
    };
    auto& world = World::Current();
    std::vector<Scene*> scenes = world.GetScenes();
    scenes.push_back(&world.GetPersistentScene());
    for (Scene* s : scenes)
        for (auto* root : s->GetRootGameObjects())
            if (auto* f = search(root)) return f;
    return nullptr;
}

void GameObject::Destroy(Object* object, float delaySeconds) {
    if (object) World::Current().QueueDestroy(object, delaySeconds);
}

void GameObject::DestroyImmediate(Object* object) {
    if (object) World::Current().DestroyImmediate(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    auto& persistent = World::Current().GetPersistentScene();
    if (object->transform_->parent_) {
        Log::Warning("DontDestroyOnLoad works on root objects only; \"{}\" has a parent", object->GetName());
        return;
    }
    if (object->scene_ == &persistent) return;
    // keep owns the object while it is in neither root list; without it the object could die on
    // removal.
    auto keep = object->scene_->RemoveRoot(object);
    object->SetScene(&persistent);
    persistent.AddRoot(std::move(keep));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : transform_->children_) c->SetLayerRecursively(layer);
}

const GameObject* GameObject::Parent() const {
    return transform_->parent_ ? transform_->parent_->GetGameObject() : nullptr;
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : transform_->children_) c->SetScene(scene);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    auto& world = World::Current();
    if (raw->ticks_ && dynamic_cast<Transform*>(raw)) raw->ticks_ = false;
    world.Register(raw);
    // On an inactive object the hooks wait for UpdateActiveInHierarchy to run them on activation.
    if (!activeInHierarchy_) return;
    try {
        // Set before the call, so an Awake that throws or toggles the object does not run twice.
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component or deactivated the object, so the
        // state is read after it.
        if (raw->enabled_ && !raw->IsDestroyed() && activeInHierarchy_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
            world.QueueStart(raw);
        }
    } catch (const std::exception& e) {
        Log::Exception("Awake/OnEnable of a component on \"" + GetName() + "\"", e);
    }
}

void GameObject::UpdateActiveInHierarchy() {
    if (IsDestroyed()) return;
    const GameObject* parent = Parent();
    // Roots of a scene that is still being built stay inactive until it has loaded.
    bool now = activeSelf_ && (parent ? parent->activeInHierarchy_ : (!scene_ || scene_->IsLoaded()));
    // Children derive their state from this flag, so an unchanged value ends the walk here.
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so a component added by one of them gets its Awake from Attach;
    // the copied list below does not hold it.
    activeInHierarchy_ = now;
    auto& world = World::Current();
    // Iterate over a copy: a hook may add components or children.
    auto components = components_;
    for (auto& c : components) {
        // An earlier hook in this loop may have destroyed or removed the component.
        if (c->IsDestroyed() || c->gameObject_ != this) continue;
        try {
            if (now) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                    c->enabledCalled_ = true;
                    c->OnEnable();
                    // A component enabled again after its Start is not queued a second time.
                    if (!c->started_) world.QueueStart(c.get());
                }
            } else if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        } catch (const std::exception& e) {
            Log::Exception(std::string(now ? "Awake/OnEnable" : "OnDisable") + " on \"" + GetName() + "\"", e);
        }
    }
    auto children = transform_->children_;
    // A hook may have moved a child elsewhere, so the parent is compared again.
    for (auto& child : children)
        if (child->transform_->parent_ == transform_) child->UpdateActiveInHierarchy();
}

}  // namespace engine
