#pragma once
#include "foundation/utils/pools/IPoolObjectSpawnHandler.h"
#include "foundation/utils/pools/PoolItemTraits.h"

namespace Utils::Pools {

// Prepares an object that a pool hands out; Prepare may replace the object.
template <class TInstance, class TSpawnParams>
class PoolObjectSpawner {
public:
    virtual ~PoolObjectSpawner() = default;

    TInstance Spawn(TInstance instance, TSpawnParams parameters) {
        Prepare(instance, parameters);
        if (auto* handler = PoolItemAs<IPoolObjectSpawnHandler>(instance)) handler->OnSpawn();
        return instance;
    }

protected:
    virtual void Prepare(TInstance& instance, TSpawnParams parameters) = 0;
};

}  // namespace Utils::Pools
