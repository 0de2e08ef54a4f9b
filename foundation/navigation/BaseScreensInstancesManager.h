/*
 * A request is answered from the pool of its short name if a free instance of the right class is
 * there; otherwise the first matching template is built. For a new screen the order is fixed: the
 * decorator binds into the container, the prefab is injected from it, then a tutorial is installed
 * on the finished object. Releasing a screen ends either in its pool, inactive, or in its
 * destruction. The container and the layout root are held weakly and checked again for each new
 * screen.
 */
#pragma once
// Builds a navigator's screens from its template list under its layout root, and keeps the instances of
// poolable templates for reuse, per requested screen class. Pooled screens are always injected from the
// navigator's own container, so they never hold on to a container chained under another screen.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/navigation/IScreensInstancesManager.h"
#include "foundation/navigation/ScreenInstancePoolItem.h"
#include "foundation/navigation/ScreenTemplate.h"

namespace Navigation {

template <class T>
class BaseScreensInstancesManager : public IScreensInstancesManager<T> {
public:
    using IScreensInstancesManager<T>::GetInstanceFor;

    // The tutorials are optional: without a binding the pointer stays null and no screen counts as
    // carrying one.
    void Inject(engine::Injector& in) {
        in.Resolve(_container);
        in.Resolve(_templates);
        in.Resolve(_transformRoot);
        in.TryResolve(_tutorials);
    }

    // The pool is searched before the container argument is looked at, so a reused screen keeps
    // what it was injected with when it was made.
    T* GetInstanceFor(const ScreenRequest<T>& request, std::shared_ptr<engine::Container> container,
                      const ContextDecorator& decorator) override {
        if (ScreenInstancePoolItem<T>* item = FindFreeItem(request)) {
            // A pooled instance has already been injected, so bindings added now would not reach
            // it.
            if (decorator)
                throw std::runtime_error(fmt::format(
                    "Context decorator cannot be applied to poolable screen instance {}", request.fullName));
            SetPullItemAsUsed(*item);
            return item->Instance.Get();
        }

        // Locking keeps the navigator's container alive until the new screen is finished.
        auto own = _container.lock();
        if (!own) throw std::logic_error("the navigator's container is gone; no screen can be made");
        if (!container) container = own;
        const ScreenTemplate* found = nullptr;
        // The first match wins, so the order of the template list decides when several templates
        // hold the requested class.
        for (const auto& t : _templates)
            if (request.matchesTemplate(t)) {
                found = &t;
                break;
            }
        if (!found)
            throw std::runtime_error(fmt::format("Cannot found screen of type: {}", request.fullName));
        // A screen that carries a tutorial is made anew each time, so every visit reads the tutorial's gate.
        const bool tutored = _tutorials && _tutorials->HasForScreen(request.fullName);
        // A tutored screen from a poolable template is treated as unpooled throughout: it may take
        // a decorator, is injected from the caller's container and is destroyed on release.
        const bool poolable = found->isPoolable && !tutored;
        if (poolable) {
            container = own;
            if (decorator)
                throw std::runtime_error(fmt::format(
                    "Context decorator cannot be applied to poolable screen instance: {}", request.fullName));
        } else if (decorator) {
            // This must run before Instantiate, because the screen is injected while its prefab is
            // being built.
            decorator(*container);
        }

        T* screen = Instantiate(request, *found, *container, poolable);
        // The tutorial is attached to the screen's game object, so it has to wait until that
        // object exists.
        if (tutored) _tutorials->InstallForScreen(request.fullName, *container, *screen->GetGameObject());
        if (poolable) {
            // The short name is only the key of the pool; FindFreeItem also checks the class of
            // each instance before handing it out.
            auto& pool = _poolsMap[std::string(request.shortName)];
            // The item starts as free and is then marked as used, so new and reused screens go
            // through the same overridable step.
            pool.push_back({false, engine::Ref<T>(screen)});
            SetPullItemAsUsed(pool.back());
        }
        return screen;
    }

    // A null or already destroyed screen is ignored, so releasing one after its scene has gone
    // does nothing.
    void ReleaseInstance(T* instance) override {
        if (!instance || instance->IsDestroyed()) return;
        // The instance does not record which request made it, so all pools are searched. A screen
        // found in none of them is destroyed below.
        if (instance->IsPoolable())
            for (auto& [name, pool] : _poolsMap)
                for (auto& item : pool)
                    if (item.Instance == instance) {
                        SetPullItemAsUnused(item);
                        return;
                    }
        engine::GameObject::Destroy(instance->GetGameObject());
    }

protected:
    BaseScreensInstancesManager() = default;

    // An override must keep InUse up to date, since FindFreeItem relies on it to avoid giving one
    // screen out twice.
    virtual void SetPullItemAsUsed(ScreenInstancePoolItem<T>& item) {
        item.InUse = true;
        if (T* screen = item.Instance.Get()) screen->GetGameObject()->SetActive(true);
    }
    virtual void SetPullItemAsUnused(ScreenInstancePoolItem<T>& item) {
        item.InUse = false;
        if (T* screen = item.Instance.Get()) screen->GetGameObject()->SetActive(false);
    }

private:
    // The returned pointer leads into the pool's vector, so it holds only until that pool next
    // changes.
    ScreenInstancePoolItem<T>* FindFreeItem(const ScreenRequest<T>& request) {
        auto it = _poolsMap.find(std::string(request.shortName));
        if (it == _poolsMap.end()) return nullptr;
        auto& pool = it->second;
        // Screens destroyed with their scene leave their pool too.
        std::erase_if(pool, [](const ScreenInstancePoolItem<T>& item) { return !item.Instance; });
        for (auto& item : pool)
            if (!item.InUse && request.isInstance(*item.Instance)) return &item;
        return nullptr;
    }

    T* Instantiate(const ScreenRequest<T>& request, const ScreenTemplate& from, engine::Container& container,
                   bool poolable) {
        auto root = _transformRoot.lock();
        // The weak pointer can still lock after the engine has destroyed the transform, so both
        // conditions are checked.
        if (!root || root->IsDestroyed())
            throw std::logic_error(
                fmt::format("the navigator's layout root is gone; cannot make {}", request.fullName));
        T* screen = nullptr;
        engine::InstantiateOptions options;
        options.parent = root.get();
        // Before the object activates, so the screen knows it from Awake on.
        options.prepare = [&](engine::GameObject* object) {
            screen = request.findOn(*object);
            if (screen) screen->_isPoolable = poolable;
        };
        engine::GameObject* object = engine::InstantiatePrefab(container, from.prefab, options);
        if (!object)
            throw std::runtime_error(fmt::format("screen template \"{}\" could not be built for {}",
                                                 from.prefab.name, request.fullName));
        // A root without the requested screen and a screen destroyed during the build both end
        // here. The object is destroyed before the throw, or it would stay behind under the layout
        // root.
        if (!screen || screen->IsDestroyed()) {
            engine::GameObject::Destroy(object);
            throw std::runtime_error(fmt::format("screen template \"{}\" built no {} at its root",
                                                 from.prefab.name, request.fullName));
        }
        return screen;
    }

    // A shared pointer here would form a cycle with the owning container and keep both alive.
    std::weak_ptr<engine::Container> _container;  // the navigator's own; it owns this manager
    std::vector<ScreenTemplate> _templates;
    std::weak_ptr<engine::Transform> _transformRoot;
    std::shared_ptr<::Services::Tutorial::TutorialInstallers> _tutorials;
    // Holds the screens in use as well as the free ones, so that ReleaseInstance can find them
    // again.
    std::unordered_map<std::string, std::vector<ScreenInstancePoolItem<T>>> _poolsMap;
};

}  // namespace Navigation
