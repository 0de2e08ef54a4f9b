#pragma once
// The loaded scenes and the per-frame lists of components. One per App; the App drives it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class App;
class Component;
class GameObject;
class Scene;

class World {
public:
    explicit World(App& app);
    ~World();
    // Destroys every scene's objects with their hooks (the App calls it while it is still whole); once
    // begun, what asks about scenes must treat them as gone.
    void TearDown();
    bool IsTearingDown() const { return tearingDown_; }

    // The World of the running App; throws when no App runs.
    static World& Current();

    Scene& GetActiveScene() { return *active_; }
    void SetActiveScene(Scene& scene);
    // Objects moved here survive scene loads.
    Scene& GetPersistentScene() { return *persistent_; }
    // A scene created unloaded keeps its objects inactive until Scene::SetLoaded(true).
    Scene& CreateScene(const std::string& name, bool loaded = true);
    // Cancels the scene's lifetime and destroys its objects now; the scenes module calls it at a safe point.
    void DestroyScene(Scene& scene);
    Scene* FindScene(const std::string& name) const;
    std::vector<Scene*> GetScenes() const;  // loaded scenes, persistent one excluded

    void QueueDestroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);

    // Phase work, registered with the App at construction.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDelayedDestroys();
    void RunDeferredDestroys();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void DestroyObject(GameObject* go);
    void DestroyComponent(Component* c);
    void Compact();

    template <class Fn>
    void ForEachTicking(Fn&& fn);

    App& app_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<Component*> live_;
    int iterating_ = 0;
    bool needsCompact_ = false;
    bool tearingDown_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> deferred_;
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayed_;
    // Released at the end of the frame's cleanup, so an object can destroy itself inside its own hook.
    std::vector<std::shared_ptr<Object>> graveyard_;
};

}  // namespace engine
