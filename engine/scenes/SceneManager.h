#pragma once
// Loads and unloads scenes by name (one manager per App). Loads and unloads are carried out at the frame's
// safe point (Cleanup, after deferred destroys), never inside the call that asks for them; the returned
// task completes there. Loading builds the new scene first:
//   1. a scene container, parented to the project container (or the given parent);
//   2. the caller's extra bindings, then the scene builder (installers and objects; the objects stay
//      inactive while the scene is not loaded);
//   3. the installers run, the scene's objects are injected, the container starts (non-lazy, Initialize);
//   4. the scene is marked loaded: its objects activate (Awake, OnEnable).
// A single load then unloads every other scene (their lifetime tokens are cancelled, their containers
// disposed, their objects destroyed) and makes the new scene active. A scene whose container hangs under
// another scene's goes before that scene, on single loads, unloads and teardown alike. Objects moved to
// the persistent scene survive. An unknown name, or a builder that throws, fails the task and leaves the
// loaded scenes as they were.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/scenes/SceneRegistry.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneManager {
public:
    explicit SceneManager(App& app);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    using ExtraBindings = std::function<void(Container&)>;
    Task<Scene*> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                                ExtraBindings extraBindings = {}, std::shared_ptr<Container> parent = nullptr);
    Task<> UnloadSceneAsync(std::string name);

    // Only once fully loaded; false again as soon as an unload has been carried out.
    bool IsLoaded(const std::string& name) const;
    Scene* GetScene(const std::string& name) const;
    Scene* GetActiveScene() const;
    std::shared_ptr<Container> GetSceneContainer(const Scene* scene) const;
    // The scene container of the scene an object lives in, if the manager loaded that scene.
    std::shared_ptr<Container> GetContainerFor(const GameObject* object) const;

private:
    struct Request {
        bool load;
        std::string name;
        LoadSceneMode mode;
        ExtraBindings extra;
        std::shared_ptr<Container> parent;
        CompletionSource<Scene*> loaded;
        CompletionSource<> unloaded;
    };
    struct Loaded {
        Scene* scene;
        std::unique_ptr<SceneContext> context;
    };
    // The world is tearing down: its scenes are being destroyed under the entries here.
    bool ScenesGone() const;
    void ProcessRequests();
    Scene* Load(Request& r);
    void Unload(Scene* scene);
    static int Depth(const Container& container);

    App& app_;
    App::TickId tick_;
    std::vector<std::shared_ptr<Request>> requests_;
    std::vector<Loaded> loaded_;
};

}  // namespace engine
