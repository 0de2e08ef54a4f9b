#pragma once
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Utils::Pools {

// How a pooled scene object is placed when it is handed out.
struct MonoSpawnParams {
    engine::Vector3 position;                                      // world position
    engine::Quaternion rotation = engine::Quaternion::Identity();  // world rotation
    bool unparent = false;                                         // with no parent: detach to the scene root
    engine::Ref<engine::Transform> parent;  // new parent; a destroyed one counts as none
    bool worldPositionStays = false;        // keep the world placement when re-parenting
};

}  // namespace Utils::Pools
