#pragma once
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Utils::Pools {

// What a creator of scene objects makes: a copy of the template, placed under parent.
struct MonoObjectParams {
    engine::Prefab templateObject;
    engine::Ref<engine::Transform> parent;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
};

}  // namespace Utils::Pools
