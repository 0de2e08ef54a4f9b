/*
 * Creates pooled scene objects straight from the engine, with no container to outlive, and
 * otherwise places them as MonoByDiContainerCreator does.
 */
#pragma once
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/utils/pools/MonoByDiContainerCreator.h"
#include "foundation/utils/pools/MonoObjectParams.h"
#include "foundation/utils/pools/PoolObjectCreator.h"

namespace Utils::Pools {

// Instantiates the template without injection and returns its component T.
template <class T>
class MonoByInstantiateCreator : public PoolObjectCreator<engine::Ref<T>, MonoObjectParams> {
public:
    engine::Ref<T> Create(MonoObjectParams parameters) override {
        engine::InstantiateOptions options;
        options.parent = parameters.parent.Get();
        options.position = parameters.position;
        options.rotation = parameters.rotation;
        // Shares the other creator's check, so a failed instantiation or a template without T
        // throws here too instead of giving an empty handle.
        return MonoByDiContainerCreator<T>::ComponentOf(
            engine::Instantiate(parameters.templateObject, options), parameters.templateObject);
    }
};

}  // namespace Utils::Pools
