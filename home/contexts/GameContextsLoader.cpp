/*
 * Keeps one shared task per context in _contextsLoadsTasks, which stands for a load in progress or
 * a finished one, and unfinished unloads in _pendingUnloads. LoadContextOf first waits out a
 * pending unload, then joins a recorded load or starts one; UnloadContextOf does the reverse
 * through Unload. The shared work runs on the loader's lifetime token, so a caller that gives up
 * does not stop it for the others. Ids tell an entry from a later one for the same context.
 */
#include "home/contexts/GameContextsLoader.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/async/CompletionSource.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Injector.h"
#include "engine/scenes/SceneManager.h"
#include "home/contexts/ContextTypeNames.h"

namespace Game::Contexts {

using ContextController::ContextType;
using ContextController::ContextTypeNames;

void GameContextsLoader::Inject(engine::Injector& in) {
    in.Resolve(_contextsConfig);
    in.Resolve(_scenesService);
    // Held weakly, since the container holds this loader and a strong pointer back would keep both
    // alive.
    _container = in.GetContainer().shared_from_this();
    _sceneManager = &engine::SceneManager::Current();
    // Made while its own scene is built, which is the active scene then.
    if (const engine::Scene* scene = _sceneManager->GetActiveScene()) _ownSceneName = scene->GetName();
}

// Finished unloads stay in the map until they are overwritten or cleared, so completion is checked
// here and they count as absent.
const GameContextsLoader::Entry* GameContextsLoader::PendingUnload(ContextType type) const {
    auto it = _pendingUnloads.find(type);
    return it != _pendingUnloads.end() && !it->second.task.IsCompleted() ? &it->second : nullptr;
}

// Compares containers, not scene names, so another scene of the same name does not pass. A
// container that is already gone fails too.
void GameContextsLoader::CheckActiveSceneIsOwn(const std::string& sceneName) const {
    const engine::Scene* active = _sceneManager->GetActiveScene();
    const auto activeContainer = active ? _sceneManager->GetSceneContainer(active) : nullptr;
    const auto own = _container.lock();
    if (own && activeContainer == own) return;
    throw std::runtime_error(fmt::format(
        "cannot load context scene \"{}\": the active scene \"{}\" is not the contexts' scene \"{}\"", sceneName,
        active ? active->GetName() : std::string("none"), _ownSceneName.empty() ? "unknown" : _ownSceneName));
}

engine::Task<> GameContextsLoader::Load(std::string sceneName, ::Services::Scenes::ExtraBindings extraBindings) {
    co_await _scenesService->LoadScene(std::move(sceneName), engine::LoadSceneMode::Additive,
                                       std::move(extraBindings), ::Services::Scenes::ContainerMode::Child, nullptr);
}

engine::Task<> GameContextsLoader::LoadContextOf(ContextType type, ::Services::Scenes::ExtraBindings extraBindings) {
    if (const Entry* pending = PendingUnload(type)) {
        // Copied before waiting, because the map entry may be replaced or cleared meanwhile.
        auto unload = pending->task;
        try {
            co_await unload;
        } catch (...) {
            // Our caller's end, not the unload's failure, stops the load.
            if (!unload.IsCompleted()) throw;
        }
    }
    // Looked up only after the wait above, as the unload drops the entry it finds.
    if (auto it = _contextsLoadsTasks.find(type); it != _contextsLoadsTasks.end()) {
        auto task = it->second.task;
        co_await task;
        co_return;
    }
    const auto sceneName = _contextsConfig->GetSceneNameOf(type);
    if (!sceneName || sceneName->empty())
        throw std::runtime_error(
            fmt::format("context {} has no scene to load: it has no scene name", ContextTypeNames::NameOf(type)));
    // A scene loaded by someone else is recorded as a completed load, so IsContextLoaded reports
    // it and a later unload takes it down.
    if (_scenesService->IsLoaded(*sceneName)) {
        engine::CompletionSource<> loaded;
        loaded.TrySetResult();
        _contextsLoadsTasks[type] = {loaded.GetTask(), _nextId++};
        co_return;
    }
    CheckActiveSceneIsOwn(*sceneName);
    // Bound to the loader, not to the first caller: the others share it.
    auto load = engine::Routines::Start(_lifetime.Token(), [this, name = *sceneName, extraBindings] {
                    return Load(name, extraBindings);
                }).Share();
    // If this load has id 5 and the entry has since become id 6, the failure handling below leaves
    // the newer entry alone.
    const std::uint64_t id = _nextId++;
    _contextsLoadsTasks[type] = {load, id};
    try {
        co_await load;
    } catch (...) {
        // An unfinished load means that only this caller's wait ended; the entry stays for those
        // still sharing it.
        if (load.IsCompleted()) {
            auto it = _contextsLoadsTasks.find(type);
            if (it != _contextsLoadsTasks.end() && it->second.id == id) _contextsLoadsTasks.erase(it);
        }
        throw;
    }
}

engine::Task<> GameContextsLoader::Unload(ContextType type) {
    auto it = _contextsLoadsTasks.find(type);
    if (it == _contextsLoadsTasks.end()) co_return;
    const Entry entry = it->second;
    try {
        co_await entry.task;
    } catch (...) {
        // A failed load has dropped its entry already: there is nothing to unload.
        co_return;
    }
    // Dropped before the scene is unloaded, so the context stops counting as loaded at once. The
    // id check spares an entry made during the wait.
    if (auto now = _contextsLoadsTasks.find(type); now != _contextsLoadsTasks.end() && now->second.id == entry.id)
        _contextsLoadsTasks.erase(now);
    const auto sceneName = _contextsConfig->GetSceneNameOf(type);
    if (sceneName && _scenesService->IsLoaded(*sceneName)) co_await _scenesService->UnloadScene(*sceneName);
}

engine::Task<> GameContextsLoader::UnloadContextOf(ContextType type) {
    if (const Entry* pending = PendingUnload(type)) {
        auto unload = pending->task;
        co_await unload;
        co_return;
    }
    if (!_contextsLoadsTasks.contains(type)) co_return;
    auto unload = engine::Routines::Start(_lifetime.Token(), [this, type] { return Unload(type); }).Share();
    // An unload that finished at once leaves nothing for a later load to wait for.
    if (!unload.IsCompleted()) _pendingUnloads[type] = {unload, _nextId++};
    co_await unload;
}

engine::Task<> GameContextsLoader::UnloadAllContexts() {
    // The types are copied first because unloading erases from the map, which would break a loop
    // running over it.
    std::vector<ContextType> types;
    for (const auto& [type, entry] : _contextsLoadsTasks) types.push_back(type);
    std::vector<engine::Task<>> unloads;
    for (ContextType type : types) unloads.push_back(UnloadContextOf(type));
    co_await engine::WhenAll(std::move(unloads));
}

bool GameContextsLoader::IsContextLoaded(ContextType type) const {
    auto it = _contextsLoadsTasks.find(type);
    // A load still in progress has an entry too, so the task must also have succeeded.
    return it != _contextsLoadsTasks.end() && it->second.task.Status() == engine::TaskStatus::Succeeded;
}

void GameContextsLoader::Dispose() {
    _lifetime.Cancel();
    _contextsLoadsTasks.clear();
    _pendingUnloads.clear();
}

}  // namespace Game::Contexts
