/*
 * Queues scene loads and unloads and carries them out in one Cleanup tick, which also completes
 * the callers' tasks. The async calls only append a Request; ProcessRequests drains the queue in
 * order, and Load and Unload keep the World and loaded_ in step. Each loaded_ entry pairs a scene
 * with the context that holds its container, and lookups by name or by scene search those entries.
 * The parent links between containers decide which scene goes first.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/ObjectInjection.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace engine {

SceneManager::SceneManager(App& app) : app_(app) {
    tick_ = app.AddTick(Phase::Cleanup, TickOrder::SceneSwitches, [this] { ProcessRequests(); });
}

SceneManager::~SceneManager() {
    // The tick's callback captures this, so it must be gone before the manager is.
    app_.RemoveTick(tick_);
    for (auto& r : requests_) {
        // A caller awaits just one of the two sources; cancelling both ends its wait whichever
        // kind of request it made.
        r->loaded.TrySetCanceled();
        r->unloaded.TrySetCanceled();
    }
    // The World destroys the objects; the scene containers go first so their disposables run, a child
    // scene's before its parent's, whose services it may still use while it goes.
    std::vector<Loaded*> order;
    for (auto& l : loaded_) order.push_back(&l);
    std::stable_sort(order.begin(), order.end(), [](const Loaded* a, const Loaded* b) {
        // More ancestors sort first: with a project at depth 0, a home scene at 1 and a garden
        // under it at 2, the garden is disposed before the home. Equal depths keep their load
        // order.
        return Depth(*a->context->GetContainer()) > Depth(*b->context->GetContainer());
    });
    for (Loaded* l : order) l->context->Dispose();
}

int SceneManager::Depth(const Container& container) {
    int depth = 0;
    for (const Container* c = container.GetParent(); c; c = c->GetParent()) ++depth;
    return depth;
}

SceneManager& SceneManager::Current() { return App::Current().Extension<SceneManager>(); }

Task<Scene*> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode, ExtraBindings extraBindings,
                                          std::shared_ptr<Container> parent) {
    // Shared between the queue and this coroutine, so the request lives until both have finished
    // with it.
    auto r = std::make_shared<Request>();
    r->load = true;
    r->name = std::move(name);
    r->mode = mode;
    r->extra = std::move(extraBindings);
    r->parent = std::move(parent);
    requests_.push_back(r);
    co_return co_await r->loaded.GetTask();
}

Task<> SceneManager::UnloadSceneAsync(std::string name) {
    auto r = std::make_shared<Request>();
    r->load = false;
    r->name = std::move(name);
    requests_.push_back(r);
    co_await r->unloaded.GetTask();
}

bool SceneManager::IsLoaded(const std::string& name) const {
    Scene* s = GetScene(name);
    return s && s->IsLoaded();
}

bool SceneManager::ScenesGone() const {
    World* world = app_.TryGetWorld();
    return !world || world->IsTearingDown();
}

Scene* SceneManager::GetScene(const std::string& name) const {
    // During teardown the stored Scene pointers may refer to destroyed scenes, so even reading a
    // name through them must be avoided.
    if (ScenesGone()) return nullptr;
    for (auto& l : loaded_)
        if (l.scene->GetName() == name) return l.scene;
    return nullptr;
}

Scene* SceneManager::GetActiveScene() const { return &app_.GetWorld().GetActiveScene(); }

std::shared_ptr<Container> SceneManager::GetSceneContainer(const Scene* scene) const {
    if (ScenesGone()) return nullptr;
    for (auto& l : loaded_)
        if (l.scene == scene) return l.context->GetContainer();
    return nullptr;
}

std::shared_ptr<Container> SceneManager::GetContainerFor(const GameObject* object) const {
    return object ? GetSceneContainer(object->GetScene()) : nullptr;
}

void SceneManager::ProcessRequests() {
    // Requests made while these run (by the scenes' own initializers) wait for the next safe point.
    auto batch = std::move(requests_);
    requests_.clear();
    for (auto& r : batch) {
        if (r->load) {
            Scene* scene = nullptr;
            try {
                scene = Load(*r);
            } catch (...) {
                // A failed load fails its own task; the rest of the batch still runs.
                r->loaded.TrySetException(std::current_exception());
                continue;
            }
            r->loaded.TrySetResult(scene);
        } else {
            // Looked up now, not when requested, so an unload queued after a load of the same name
            // in one frame finds the new scene.
            Scene* scene = GetScene(r->name);
            if (!scene) {
                r->unloaded.TrySetException(
                    std::make_exception_ptr(SceneLoadError("cannot unload \"" + r->name + "\": it is not loaded")));
                continue;
            }
            Unload(scene);
            r->unloaded.TrySetResult();
        }
    }
}

Scene* SceneManager::Load(Request& r) {
    const SceneBuilder* builder = SceneRegistry::Find(r.name);
    if (!builder) throw SceneLoadError("no scene named \"" + r.name + "\" is registered");

    World& world = app_.GetWorld();
    Scene& scene = world.CreateScene(r.name, false);
    std::shared_ptr<Container> parent = r.parent;
    if (!parent) {
        auto* project = ProjectContext::TryCurrent();
        parent = project ? project->GetContainer() : std::make_shared<Container>();
    }
    auto context = std::make_unique<SceneContext>(parent);
    try {
        Container& container = *context->GetContainer();
        if (r.extra) r.extra(container);
        SceneBuildContext build{scene, *context, container};
        // Objects created without a parent while the scene is built and its container starts (services
        // made eagerly at start make theirs then) belong to the new scene.
        Scene& previousActive = world.GetActiveScene();
        world.SetActiveScene(scene);
        try {
            (*builder)(build);
            context->InstallBindings();
            // Injection needs the installed bindings and must precede SetLoaded below, which wakes
            // the objects; Awake can then use its dependencies.
            for (GameObject* root : scene.GetRootGameObjects()) InjectGameObject(container, root);
            context->Start();
        } catch (...) {
            world.SetActiveScene(previousActive);
            throw;
        }
        // Restored on success too: an additive load leaves the active scene as it was, and a
        // single load switches it further down.
        world.SetActiveScene(previousActive);
    } catch (const std::exception& e) {
        Log::Error("scene \"{}\" failed to load: {}", r.name, e.what());
        // The scene has no entry in loaded_ yet, so undoing the load takes just its context and
        // its World scene.
        context->Dispose();
        world.DestroyScene(scene);
        throw SceneLoadError("scene \"" + r.name + "\" failed to load: " + e.what());
    }
    // The entry goes in before SetLoaded, so an Awake hook that asks for its scene's container
    // finds it.
    loaded_.push_back({&scene, std::move(context)});
    scene.SetLoaded(true);

    if (r.mode == LoadSceneMode::Single) {
        // Copied first because each Unload changes the World's scenes. Taken from the World rather
        // than loaded_, so scenes this manager did not load are unloaded as well.
        std::vector<Scene*> others;
        for (Scene* s : world.GetScenes())
            if (s != &scene) others.push_back(s);
        // Switched before the others are destroyed, so the active scene is never one of those
        // going.
        world.SetActiveScene(scene);
        // Unloading a parent takes its children first, so some of these may be gone already.
        for (Scene* s : others) {
            // The pointer is only compared until it is known to be alive.
            const auto still = world.GetScenes();
            if (std::find(still.begin(), still.end(), s) != still.end()) Unload(s);
        }
    }
    return &scene;
}

void SceneManager::Unload(Scene* scene) {
    // A scene whose container hangs under this one's resolves its services: it goes first.
    if (auto container = GetSceneContainer(scene)) {
        // Each nested Unload erases from loaded_ and invalidates the loop's iterators, so the
        // search starts over until a full pass finds no descendant.
        for (bool found = true; found;) {
            found = false;
            for (auto& l : loaded_) {
                // Climbs the whole parent chain, so a grandchild scene counts too; c ends null
                // when this container is not an ancestor.
                const Container* c = l.context->GetContainer()->GetParent();
                while (c && c != container.get()) c = c->GetParent();
                if (c && l.scene != scene) {
                    Unload(l.scene);
                    found = true;
                    break;
                }
            }
        }
    }
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [scene](auto& l) { return l.scene == scene; });
    // The entry leaves loaded_ before the objects are destroyed, so their hooks no longer find
    // this scene through the manager, while the local context keeps the container alive until
    // Dispose.
    std::unique_ptr<SceneContext> context;
    if (it != loaded_.end()) {
        context = std::move(it->context);
        loaded_.erase(it);
    }
    // The scene's lifetime is cancelled first, so its routines end; its objects' OnDestroy hooks can
    // still reach the scene's services, which are disposed last.
    app_.GetWorld().DestroyScene(*scene);
    // Null for a scene that exists in the World without having been loaded here.
    if (context) context->Dispose();
}

}  // namespace engine
