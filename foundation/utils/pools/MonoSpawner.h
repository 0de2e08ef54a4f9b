#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/utils/pools/MonoSpawnParams.h"
#include "foundation/utils/pools/PoolObjectSpawner.h"

namespace Utils::Pools {

// Re-parents the object when asked, places it at the given world pose and activates it.
template <class T>
class MonoSpawner : public PoolObjectSpawner<engine::Ref<T>, MonoSpawnParams> {
protected:
    void Prepare(engine::Ref<T>& instance, MonoSpawnParams parameters) override {
        engine::Transform* transform = instance->GetTransform();
        engine::Transform* parent = parameters.parent.Get();
        if (parent || parameters.unparent) transform->SetParent(parent, parameters.worldPositionStays);
        transform->SetPositionAndRotation(parameters.position, parameters.rotation);
        instance->GetGameObject()->SetActive(true);
    }
};

}  // namespace Utils::Pools
