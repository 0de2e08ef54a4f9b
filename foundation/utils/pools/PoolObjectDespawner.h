#pragma once
#include <functional>
#include <utility>

#include "foundation/utils/pools/IPoolObjectDespawnHandler.h"
#include "foundation/utils/pools/PoolItemTraits.h"

namespace Utils::Pools {

// Retires an object given back to a pool. Deactivate calls its callback once the object is retired, at once
// or later; the despawn handler then runs, then the pool's own completion.
template <class TInstance, class TDespawnParams>
class PoolObjectDespawner {
public:
    using Callback = std::function<void()>;

    virtual ~PoolObjectDespawner() = default;

    void Despawn(TInstance instance, TDespawnParams parameters, Callback callback) {
        Callback finish = [instance, callback = std::move(callback)] {
            if (auto* handler = PoolItemAs<IPoolObjectDespawnHandler>(instance)) handler->OnDespawn();
            if (callback) callback();
        };
        Deactivate(std::move(instance), std::move(parameters), std::move(finish));
    }

protected:
    virtual void Deactivate(TInstance instance, TDespawnParams parameters, Callback callback) = 0;
};

}  // namespace Utils::Pools
