#pragma once
// Loads the home scene's context scenes additively, as children of the home scene's container, one shared
// load per context, and unloads one or all of them. Overlapping requests for one context run in order:
// a load waits for a pending unload, an unload for a load in progress. A failed load fails its awaiters
// and is forgotten, so the next request tries again.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/async/SharedTask.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "contracts/home/contexts/ContextType.h"
#include "home/contexts/GameContextsConfig.h"

namespace engine {
class Container;
class Injector;
class SceneManager;
}  // namespace engine

namespace Game::Contexts {

class GameContextsLoader final : public engine::IDisposable {
public:
    // The contexts configuration, the scenes service and the container it was made in, whose scene must
    // be the active one when a context loads.
    void Inject(engine::Injector& in);

    // Fails naming the context when it has no scene name, and naming both scenes when the active scene is
    // not this loader's.
    engine::Task<> LoadContextOf(ContextController::ContextType type,
                                 ::Services::Scenes::ExtraBindings extraBindings = {});
    engine::Task<> UnloadContextOf(ContextController::ContextType type);
    engine::Task<> UnloadAllContexts();
    bool IsContextLoaded(ContextController::ContextType type) const;
    // Ends the loads and unloads in progress. The context scenes hang under this loader's scene, so they
    // have gone before it.
    void Dispose() override;

private:
    struct Entry {
        engine::SharedTask<> task;
        std::uint64_t id = 0;
    };
    engine::Task<> Load(std::string sceneName, ::Services::Scenes::ExtraBindings extraBindings);
    engine::Task<> Unload(ContextController::ContextType type);
    const Entry* PendingUnload(ContextController::ContextType type) const;
    void CheckActiveSceneIsOwn(const std::string& sceneName) const;

    std::shared_ptr<Configs::GameContextsConfig> _contextsConfig;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    engine::SceneManager* _sceneManager = nullptr;
    std::weak_ptr<engine::Container> _container;
    std::string _ownSceneName;
    std::unordered_map<ContextController::ContextType, Entry> _contextsLoadsTasks;
    std::unordered_map<ContextController::ContextType, Entry> _pendingUnloads;
    std::uint64_t _nextId = 1;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Contexts
