#pragma once
// The snake scene's generated art, from assets/minigames/snake/Snake.json: rounded tiles in two greens
// (warmer under a segment), the nine companions as small recoloured copies of the pet's generated body, the
// cardboard box and the animator graphs of both. The same files always give the same art.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"

namespace engine {
class AnimatorController;
class Material;
class Mesh;
}  // namespace engine
namespace Game::Care {
struct QuorbelineBody;
}

namespace Game::MiniGames::Snake {

class SnakeArt {
public:
    static constexpr std::string_view kAssetPath = "minigames/snake/Snake.json";
    static constexpr std::string_view kSegmentAnimatorPath = "animators/SnakeSegment.json";
    static constexpr std::string_view kBoxAnimatorPath = "animators/SnakeBox.json";

    struct Tuning {
        float cellSize = 0.5f;
        float cameraPitch = 58, cameraDistance = 20, cameraSize = 4.9f;
        engine::Vector3 cameraLookAt;
        engine::Color background{0.58f, 0.8f, 0.5f, 1};
        float tileInset = 0.06f, tileCorner = 0.18f, tileHeight = 0.12f;
        engine::Color first, second, firstActive, secondActive;
        float companionHeight = 0.42f;
        std::map<std::string, engine::Color> companions;
        engine::Vector3 boxSize{0.36f, 0.28f, 0.36f};
        engine::Color cardboard, tape;
        engine::Vector3 pointerAnchor{0, 0.6f, -2.3f};
        float pointerSize = 0.7f;
    };

    // Throws naming the file at fault.
    static std::shared_ptr<const SnakeArt> Shared(const std::filesystem::path& assetsRoot);
    explicit SnakeArt(const std::filesystem::path& assetsRoot);

    const Tuning& Values() const { return _tuning; }
    // The first and second looks of the checkerboard.
    engine::Prefab CellPrefab(bool first) const;
    // A companion: SnakeSegment on the root, its animator driving the "Model" child.
    engine::Prefab CompanionPrefab(const std::string& id) const;
    std::shared_ptr<engine::Mesh> BoxMesh() const { return _boxMesh; }
    std::shared_ptr<engine::Material> BoxMaterial() const { return _boxMaterial; }
    std::shared_ptr<const engine::AnimatorController> BoxAnimator() const { return _boxAnimator; }
    std::shared_ptr<engine::Material> ParticleMaterial(char32_t emoji) const;

private:
    Tuning _tuning;
    std::filesystem::path _root;
    std::shared_ptr<engine::Mesh> _tile;
    std::shared_ptr<engine::Material> _materials[4];  // first, second, firstActive, secondActive
    std::shared_ptr<const Game::Care::QuorbelineBody> _body;
    std::shared_ptr<const engine::AnimatorController> _segmentAnimator;
    std::shared_ptr<const engine::AnimatorController> _boxAnimator;
    std::shared_ptr<engine::Mesh> _boxMesh;
    std::shared_ptr<engine::Material> _boxMaterial;
};

}  // namespace Game::MiniGames::Snake
