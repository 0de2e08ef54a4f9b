/*
 * Hands scene loads, unloads and queries to the engine's scene manager, whose pointer Inject
 * stores, so Inject has to run before any other call. A load first picks the parent container for
 * the new scene, then awaits the engine, then waits for the next update phase before the caller
 * goes on.
 */
#include "foundation/engine/scenes/ScenesService.h"

#include <stdexcept>

#include "engine/async/Delay.h"
#include "engine/di/ProjectContext.h"

namespace Services::Scenes {

void ScenesService::Inject(engine::Injector&) {
    _sceneLoader = &engine::SceneManager::Current();
}

bool ScenesService::IsLoaded(const std::string& sceneName) const {
    return _sceneLoader->IsLoaded(sceneName);
}

// This is a coroutine, so the exception for late bindings comes out where the task is awaited, and
// nothing has been loaded by then.
engine::Task<> ScenesService::LoadScene(std::string sceneName, engine::LoadSceneMode loadMode,
                                        ExtraBindings extraBindings, ContainerMode containerMode,
                                        ExtraBindings extraBindingsLate) {
    // The engine's loader runs caller bindings only before the scene's installers.
    if (extraBindingsLate)
        throw std::invalid_argument("LoadScene(\"" + sceneName +
                                    "\"): late extra bindings are not supported");
    // ParentFor runs before the load starts, so Child and Sibling refer to the scene that is
    // active at that moment, not to the new one.
    co_await _sceneLoader->LoadSceneAsync(std::move(sceneName), loadMode, std::move(extraBindings),
                                          ParentFor(containerMode));
    // Callers continue in a frame update, as they would after any other awaited step.
    co_await engine::Yield(engine::Phase::Update);
}

engine::Task<> ScenesService::UnloadScene(std::string sceneName) {
    co_await _sceneLoader->UnloadSceneAsync(std::move(sceneName));
}

// With active container A under parent P, Child gives A and Sibling gives P. Null, the answer for
// None, also comes back when there is no active container or A has no parent.
std::shared_ptr<engine::Container> ScenesService::ParentFor(ContainerMode containerMode) const {
    if (containerMode == ContainerMode::None) return nullptr;
    auto active = _sceneLoader->GetSceneContainer(_sceneLoader->GetActiveScene());
    if (!active) return nullptr;
    if (containerMode == ContainerMode::Child) return active;
    engine::Container* parent = active->GetParent();
    return parent ? parent->shared_from_this() : nullptr;
}

}  // namespace Services::Scenes
