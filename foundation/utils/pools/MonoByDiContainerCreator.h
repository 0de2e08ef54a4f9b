/*
 * Creates pooled scene objects through a dependency injection container. Create copies the
 * placement into the engine's options, instantiates the template and passes the new root object to
 * ComponentOf, which turns it into a handle to T or throws. A caller therefore never receives an
 * empty handle.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/utils/pools/MonoObjectParams.h"
#include "foundation/utils/pools/PoolObjectCreator.h"

namespace Utils::Pools {

// Instantiates the template through the container, so the new object's components are injected, and
// returns its component T.
template <class T>
class MonoByDiContainerCreator : public PoolObjectCreator<engine::Ref<T>, MonoObjectParams> {
public:
    explicit MonoByDiContainerCreator(const std::shared_ptr<engine::Container>& container)
        : _container(container) {}

    engine::Ref<T> Create(MonoObjectParams parameters) override {
        // Holding the locked pointer keeps the container alive until the instantiation is done.
        auto container = _container.lock();
        if (!container) throw std::runtime_error("MonoByDiContainerCreator: the container is gone");
        engine::InstantiateOptions options;
        options.parent = parameters.parent.Get();
        options.position = parameters.position;
        options.rotation = parameters.rotation;
        return ComponentOf(
            engine::InstantiatePrefab(*container, parameters.templateObject, std::move(options)),
            parameters.templateObject);
    }

    // Public and static so that MonoByInstantiateCreator applies the same checks and messages; the
    // prefab only supplies the name for the error text.
    static engine::Ref<T> ComponentOf(engine::GameObject* root, const engine::Prefab& prefab) {
        if (!root)
            throw std::runtime_error("pool creator: template \"" + prefab.name +
                                     "\" could not be instantiated");
        T* component = root->GetComponent<T>();
        if (!component)
            throw std::runtime_error("pool creator: template \"" + prefab.name +
                                     "\" lacks the pooled component");
        return engine::Ref<T>(component);
    }

private:
    // Weak, so a pool that outlives its container does not keep it alive; Create then throws.
    std::weak_ptr<engine::Container> _container;
};

}  // namespace Utils::Pools
