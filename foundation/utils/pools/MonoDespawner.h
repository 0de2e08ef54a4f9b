#pragma once
// Deactivates the object, after a delay when one is given. The delay counts whole milliseconds of the
// frame loop's own update time (a scene's time-scale manager does not stretch it) and cannot be cancelled;
// any positive delay, even one below a millisecond, ends at the earliest in the next frame's update.
// A delay of zero, below zero or not a number deactivates the object before Despawn returns.
#include <cmath>
#include <limits>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/utils/pools/MonoDespawnParams.h"
#include "foundation/utils/pools/PoolObjectDespawner.h"

namespace Utils::Pools {

template <class T>
class MonoDespawner : public PoolObjectDespawner<engine::Ref<T>, MonoDespawnParams> {
    using Base = PoolObjectDespawner<engine::Ref<T>, MonoDespawnParams>;

protected:
    void Deactivate(engine::Ref<T> instance, MonoDespawnParams parameters,
                    typename Base::Callback callback) override {
        if (!(parameters.delay > 0)) {
            Retire(instance, callback);
            return;
        }
        const double ms = std::trunc(static_cast<double>(parameters.delay) * 1000.0);
        const int milliseconds =
            ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
        // Unbound on purpose: a failure after the wait (the object destroyed meanwhile) is logged.
        engine::Routines::Run([instance = std::move(instance), callback = std::move(callback),
                               milliseconds]() -> engine::Task<> {
            if (milliseconds == 0)
                co_await engine::NextFrame();
            else
                co_await engine::DelayMs(milliseconds);
            Retire(instance, callback);
        }).Forget();
    }

private:
    static void Retire(const engine::Ref<T>& instance, const typename Base::Callback& callback) {
        instance->GetGameObject()->SetActive(false);
        callback();
    }
};

}  // namespace Utils::Pools
