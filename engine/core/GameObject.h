#pragma once
// A named node of a scene: a Transform plus components. Created objects belong to the active scene
// (or to their parent's scene); the scene, through the parent chain, owns them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // The object is created active unless told otherwise.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr,
                              bool active = true);
    static GameObject* Create(const std::string& name, Scene& scene, bool active = true);
    // First active object with that name in any loaded scene, depth first.
    static GameObject* Find(const std::string& name);
    // Destroys the object (with its children and components) or a component at the end of the frame,
    // or that many seconds of scaled time later.
    static void Destroy(Object* object, float delaySeconds = 0);
    static void DestroyImmediate(Object* object);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);  // inactive children included
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // Queries match by dynamic type, so interfaces that components implement can be asked for.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // Own components first, then children depth first in sibling order (hierarchy order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_->GetChildCount(); ++i)
            if (auto* t = transform_->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->Parent())
            if (includeInactive || g->activeInHierarchy_)
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g; g = g->Parent())
            if (includeInactive || g->activeInHierarchy_) g->CollectOwn(out);
        return out;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    explicit GameObject(std::string name);  // use Create
    ~GameObject() override;

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class Component;

    void Attach(std::shared_ptr<Component> c);
    const GameObject* Parent() const;
    void UpdateActiveInHierarchy();  // recomputes from the parent and delivers enable/disable
    void SetScene(Scene* scene);     // recursively

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(out);
        for (int i = 0; i < transform_->GetChildCount(); ++i)
            transform_->GetChild(i)->GetGameObject()->CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
