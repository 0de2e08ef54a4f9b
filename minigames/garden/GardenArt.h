#pragma once
// The garden's generated art, read from assets/garden/Garden.json: the terracotta pot with its soil, the five
// stage plants (sprout, flowering, growth, ripe, dead) in vertex colours, the alive and dead materials, the
// particle sprite, the shelves and the layout of the pots. The same file always gives the same art.
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Game::MiniGames::Garden {

class GardenArt {
public:
    static constexpr std::string_view kAssetPath = "garden/Garden.json";
    static constexpr int Stages = 5;

    struct Tuning {
        float cameraSize = 8;
        engine::Color background{0.8f, 0.9f, 0.8f, 1};
        engine::Vector3 cameraAt{0, 0.4f, -20};
        float cameraPitch = 0;  // degrees, looking down
        engine::Color wall{0.93f, 0.88f, 0.78f, 1}, wallStripe{0.89f, 0.83f, 0.72f, 1};
        int wallStripes = 9;
        engine::Color shelf{0.72f, 0.5f, 0.32f, 1}, shelfEdge{0.58f, 0.38f, 0.24f, 1};
        engine::Vector3 shelfSize{9.6f, 0.32f, 1.6f};
        std::vector<float> rows{2.2f, -3.2f};
        int potsPerRow = 4;
        float potSpacing = 2.2f;
        engine::Color pot{0.86f, 0.45f, 0.3f, 1}, rim{0.93f, 0.55f, 0.38f, 1}, soil{0.36f, 0.24f, 0.17f, 1};
        float bottomRadius = 0.52f, topRadius = 0.72f, potHeight = 1.0f, rimHeight = 0.22f;
        engine::Color stem, leaf, leafDark, flower, flowerHeart, unripe, ripe, shine;
        engine::Color deadTint{0.66f, 0.55f, 0.42f, 1};
        float deadSaturation = 0.12f, deadBrightness = -0.08f;
        engine::Color poof, grow, fertilise;
        engine::Color timerColor, timerPlate;
        int timerFontSize = 40;
        float timerSize = 0.5f, timerAbove = 2.5f;
        char32_t readyIcon = U'\u2705', badgeIcon = U'\U0001F4FA';
        float iconSize = 0.9f, iconAbove = 2.7f;
    };

    // Throws std::runtime_error naming the file for a missing or bad file.
    static GardenArt Load(const std::filesystem::path& path);
    // The art every scene load shares, read once per assets folder.
    static std::shared_ptr<const GardenArt> Shared(const std::filesystem::path& assetsRoot);

    const Tuning& Values() const { return _tuning; }
    int PotCount() const { return static_cast<int>(_tuning.rows.size()) * _tuning.potsPerRow; }
    // Where pot i stands: left to right, then row by row from the top.
    engine::Vector3 PotPosition(int index) const;

    std::shared_ptr<engine::Mesh> PotMesh() const;
    std::shared_ptr<engine::Mesh> StageMesh(int stage) const;
    std::shared_ptr<engine::Mesh> ShelfMesh() const;
    std::shared_ptr<engine::Mesh> WallMesh(float width, float height) const;
    std::shared_ptr<engine::Material> AliveMaterial() const;
    std::shared_ptr<engine::Material> DeadMaterial() const;
    std::shared_ptr<engine::Material> ParticleMaterial() const;

private:
    Tuning _tuning;
    std::array<std::shared_ptr<engine::Mesh>, Stages> _stages;
    std::shared_ptr<engine::Mesh> _pot;
};

}  // namespace Game::MiniGames::Garden
