/*
 * Keeps a scene's root objects in order as shared owners and refreshes their active state when the
 * loaded flag changes. Destroyed roots can still be in the list: GetRootGameObjects and SetLoaded
 * skip them, while RootIndex counts them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::shared_ptr<GameObject> go, int index) {
    // The default -1, or an index past the end, appends.
    if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
    roots_.insert(roots_.begin() + index, std::move(go));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](auto& r) { return r.get() == go; });
    if (it == roots_.end()) return nullptr;
    // Holds a reference so that erasing the entry cannot destroy the object.
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

void Scene::SetLoaded(bool loaded) {
    if (loaded_ == loaded) return;
    loaded_ = loaded;
    // Iterates over a copy, so roots added or removed during the updates cannot invalidate the
    // loop.
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->IsDestroyed()) r->UpdateActiveInHierarchy();
}

int Scene::RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == go) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
