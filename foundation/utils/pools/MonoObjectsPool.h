#pragma once
#include "engine/core/Object.h"
#include "foundation/utils/pools/MonoDespawnParams.h"
#include "foundation/utils/pools/MonoSpawnParams.h"
#include "foundation/utils/pools/ObjectsPool.h"

namespace Utils::Pools {

// A pool of scene components, held as weak handles; placed and shown by MonoSpawner, hidden by MonoDespawner.
template <class TInstance, class TObjectParams>
class MonoObjectsPool
    : public ObjectsPool<engine::Ref<TInstance>, TObjectParams, MonoSpawnParams, MonoDespawnParams> {
public:
    using ObjectsPool<engine::Ref<TInstance>, TObjectParams, MonoSpawnParams, MonoDespawnParams>::ObjectsPool;
};

}  // namespace Utils::Pools
