#pragma once
// A scene holds root objects; destroying it destroys them. Loading by name is the scenes module's job.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    // Objects of a scene that is not loaded yet are inactive in the hierarchy; loading it activates them.
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded);
    int GetRootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Cancelled when the scene unloads, before its objects are destroyed.
    CancellationToken LifetimeToken() const { return lifetime_.Token(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    void AddRoot(std::shared_ptr<GameObject> go, int index = -1);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    bool loaded_ = true;
    CancellationSource lifetime_;
};

}  // namespace engine
