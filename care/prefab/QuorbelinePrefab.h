#pragma once
// The pet as a scene object: the view and animator on the root, the skinned body with its collider,
// deformable mesh and touch handling, the rig of bones with the face parts on the head, the ten key
// points and the look-at rig, built from the generated body.
#include <memory>
#include <string_view>

#include "engine/core/Prefab.h"
#include "care/prefab/QuorbelineBody.h"

namespace Game::Care {

struct QuorbelinePrefab {
    static constexpr std::string_view kPrefabId = "Quorbeline";

    static engine::Prefab Create(std::shared_ptr<const Game::Care::QuorbelineBody> body);
};

}  // namespace Game::Care
