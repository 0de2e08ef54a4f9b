#pragma once
// The washing scene's shower until art exists: a generated mount, hose and head (handle up, nozzle face
// down, the water jet along the head's up as it hangs turned), its materials and placement from
// assets/washing/Shower.json, and the object it makes.
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Game::Care::Washing {

class ShowerView;

class ShowerArt {
public:
    static constexpr const char* kAssetPath = "washing/Shower.json";

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<ShowerArt> Load(const std::filesystem::path& assetsDir);
    static std::shared_ptr<ShowerArt> FromJson(const nlohmann::json& data);

    // Where the mount hangs in view of the camera, just under the top edge (null: the fallback position).
    engine::Vector3 PlaceFor(const engine::Camera* camera) const;
    // The shower hanging in view from `mountAt`, then raised out of view by its SetUp.
    ShowerView* Create(engine::Vector3 mountAt, engine::Transform* parent = nullptr) const;

    float Hang() const { return _hang; }
    float SideShare() const { return _sideShare; }

private:
    std::shared_ptr<engine::Mesh> _mountMesh;
    std::shared_ptr<engine::Mesh> _headMesh;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::Color _hoseColor = engine::Color::White();
    engine::Color _waterColor = engine::Color::White();
    float _hoseWidth = 0.4f;
    float _headScale = 1;
    float _hang = 6;
    float _sideShare = 0.5f;
    float _belowTop = 0.3f;
    engine::Vector3 _fallbackPosition;
};

}  // namespace Game::Care::Washing
