#pragma once
// Every scene change of the game goes through these three calls.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scenes/SceneManager.h"

namespace Services::Scenes {

// Where a loaded scene's container hangs: under the project container (None), under the active scene's
// container (Child), or beside it, under that container's parent (Sibling).
enum class ContainerMode { None, Child, Sibling };

using ExtraBindings = std::function<void(engine::Container&)>;

class IScenesService {
public:
    virtual ~IScenesService() = default;

    // Only once the scene is fully loaded; false while it is still loading.
    virtual bool IsLoaded(const std::string& sceneName) const = 0;
    // extraBindings run on the new scene's container before the scene's own installers. Completes on the
    // frame update after the load, once the scene's objects are injected and active; a failed load, also
    // of an unknown name, fails the task.
    virtual engine::Task<> LoadScene(std::string sceneName,
                                     engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single,
                                     ExtraBindings extraBindings = {},
                                     ContainerMode containerMode = ContainerMode::None,
                                     ExtraBindings extraBindingsLate = {}) = 0;
    virtual engine::Task<> UnloadScene(std::string sceneName) = 0;
};

}  // namespace Services::Scenes
