#pragma once
// The tweezers of the cleaning scene: a generated pair whose blend shape 0 closes the tips, the
// materials and resting pose from assets/cleaning/CleaningScene.json, and the object they make.
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Game::Care::Cleaning {

class CleaningToolController;

class TweezersArt {
public:
    static constexpr const char* kAssetPath = "cleaning/CleaningScene.json";
    // From the tips (at the origin, where a piece is held) back to the hinge along -y.
    static constexpr float kLength = 5.5f;
    static constexpr float kOpenTipGap = 1.0f;
    static constexpr float kClosedTipGap = 0.42f;
    // In front of the junk's own colliders, so a touch on a held piece takes the tweezers.
    static constexpr float kColliderDepth = 1.8f;

    // A point on the rubber grip of one arm (side -1 or 1), in the tweezers' own space, open.
    static engine::Vector3 GripPoint(float side);

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<TweezersArt> Load(const std::filesystem::path& assetsDir);
    static std::shared_ptr<TweezersArt> FromJson(const nlohmann::json& data);

    // The tweezers at rest under `parent`, open, on the layer "Dirt".
    CleaningToolController* Create(engine::Transform* parent) const;

    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    engine::Vector3 RestPosition() const { return _restPosition; }
    engine::Quaternion RestRotation() const { return _restRotation; }

private:
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::Vector3 _restPosition;
    engine::Quaternion _restRotation = engine::Quaternion::Identity();
    float _flightSeconds = 0.5f;
    float _shapeSeconds = 0.2f;
};

}  // namespace Game::Care::Cleaning
