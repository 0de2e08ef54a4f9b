#pragma once
// The pet as a scene object: the view and animator on the root, the skinned body with its collider,
// deformable mesh and touch handling, the rig of bones with the face parts on the head, the ten key
// points and the look-at rig, built from the generated body.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "care/prefab/QuorbelineBody.h"

namespace engine {
class Animator;
}

namespace Game::Care {

struct QuorbelinePrefab {
    static constexpr std::string_view kPrefabId = "Quorbeline";

    static engine::Prefab Create(std::shared_ptr<const Game::Care::QuorbelineBody> body);

    // The body alone, for the mini-games' copies of the pet: the animator on the root, the rig, the skinned
    // body (in `bodyMaterial` when given) and the face parts (eyes, brows, jaw, blushes), without the soft
    // body, the key points, the looks or touch handling.
    struct Figure {
        engine::GameObject* root = nullptr;
        engine::Animator* animator = nullptr;
        engine::SkinnedMeshRenderer* body = nullptr;
        std::map<std::string, engine::Transform*> bones;
        std::vector<engine::GameObject*> parts;
    };
    static Figure BuildFigure(const QuorbelineBody& body, engine::Transform* parent,
                              std::shared_ptr<engine::Material> bodyMaterial = nullptr);
};

}  // namespace Game::Care
