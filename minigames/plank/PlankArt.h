#pragma once
// The plank game's values and generated art, read from assets/minigames/plank/Plank.json: the towers (a
// deep box per type with a window texture, the roof at y = 0), the plank and its tick-textured ruler, the
// crate with its flags, the sky gradient, and the pet and its companions from the generated body. The same
// file always gives the same art.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class AnimatorController;
class Material;
class Mesh;
class Texture2D;
}  // namespace engine
namespace Game::Care {
struct QuorbelineBody;
}

namespace Game::MiniGames::Plank {

class PlankArt {
public:
    static constexpr std::string_view kAssetPath = "minigames/plank/Plank.json";
    static constexpr std::string_view kTumboAnimatorPath = "animators/PlankTumbo.json";

    struct Tuning {
        float speedExtrudeStrap = 0.22f;
        engine::Vector3 strapStartPosition{0, 0.2f, 0};
        std::int32_t buildingTypesCount = 4;
        std::int32_t characterTypesCount = 4;
        int buildingsPreInstantiate = 2;
        int charactersPreInstantiate = 1;
        float tumboSpeed = 14, companionSpeed = 14;
        std::vector<float> towerSizes{6, 5, 4};
        float firstTowerSize = 6, towerDepth = 60;
        int windowColumns = 2;
        std::vector<engine::Color> roofs;
        engine::Color wall, window, frame;
        engine::Color skyTop, skyBottom;
        float cameraPitch = 35, cameraYaw = 135, cameraDistance = 120, cameraHeight = 0, firstCameraSize = 20;
        engine::Vector3 lightDirection{0.35f, -0.8f, 0.5f};
        float lightIntensity = 0.9f;
        engine::Color ambient;
        float plankWidth = 1, plankThickness = 0.4f;
        engine::Color plankColor, tick, rulerBase;
        float petHeight = 3.2f;
        float companionScale = 0.5f;
        std::vector<engine::Color> companionColors;
        float crateSize = 2.4f;
        engine::Color crate, crateBand, flag;
        nlohmann::json crateAnimator, flagsAnimator;
    };

    // Throws std::runtime_error naming the file for a missing or bad file.
    static PlankArt Load(const std::filesystem::path& path);
    // The art every scene load shares, read once per assets folder.
    static std::shared_ptr<const PlankArt> Shared(const std::filesystem::path& assetsRoot);

    const Tuning& Values() const { return _tuning; }

    // Type 1 .. count − 1 in the Values' order, then the first tower's size.
    float TowerSize(int type) const;
    std::shared_ptr<engine::Mesh> TowerMesh(float size) const;
    std::vector<std::shared_ptr<engine::Material>> RoofMaterials() const { return _roofMaterials; }
    std::shared_ptr<engine::Mesh> PlankMesh() const { return _plank; }
    std::shared_ptr<engine::Mesh> RulerMesh() const { return _ruler; }
    std::shared_ptr<engine::Material> PlankMaterial() const { return _plankMaterial; }
    // A fresh one per strap: each ruler tiles its own.
    std::shared_ptr<engine::Material> RulerMaterial() const;
    std::shared_ptr<engine::Mesh> SkyMesh() const { return _sky; }
    std::shared_ptr<engine::Material> SkyMaterial() const { return _skyMaterial; }
    std::shared_ptr<engine::Material> CrateMaterial() const { return _crateMaterial; }
    std::shared_ptr<engine::Material> FlagMaterial() const { return _flagMaterial; }
    std::shared_ptr<engine::Material> EmojiParticles(char32_t emoji) const;
    std::shared_ptr<const engine::AnimatorController> CrateGraph() const { return _crateGraph; }
    std::shared_ptr<const engine::AnimatorController> FlagsGraph() const { return _flagsGraph; }

    // The generated body and the plank graph; none when the files cannot be read (the pet is then left out).
    std::shared_ptr<const Game::Care::QuorbelineBody> Body() const { return _body; }
    std::shared_ptr<const engine::AnimatorController> TumboGraph() const { return _tumboGraph; }
    // The body's own material recoloured, for companion `index`.
    std::shared_ptr<engine::Material> CompanionMaterial(int index) const;

private:
    void LoadBody(const std::filesystem::path& assetsRoot);

    Tuning _tuning;
    std::shared_ptr<engine::Texture2D> _windows;
    std::vector<std::shared_ptr<engine::Material>> _roofMaterials;
    std::shared_ptr<engine::Mesh> _plank, _ruler, _sky;
    std::shared_ptr<engine::Material> _plankMaterial, _skyMaterial, _crateMaterial, _flagMaterial;
    std::shared_ptr<engine::Texture2D> _ticks;
    std::shared_ptr<const engine::AnimatorController> _crateGraph, _flagsGraph, _tumboGraph;
    std::shared_ptr<const Game::Care::QuorbelineBody> _body;
};

}  // namespace Game::MiniGames::Plank
