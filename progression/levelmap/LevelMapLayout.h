#pragma once
// The map's layout as assets/levelmap/LevelMap.json gives it (written by tools/levelmap/make-level-map):
// where each level's stone stands, where the pet stands on it, the colours and the landscape.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "progression/levelmap/AreaAnimationController.h"

namespace Game::LevelMap {

struct LevelMapLayout {
    static constexpr std::string_view kAssetPath = "levelmap/LevelMap.json";

    struct Island {
        engine::Vector3 center;
        float radius = 1;
        float height = 0.4f;
        std::vector<KeyData> keys;
    };

    float cameraSize = 4;
    float cameraPitch = 45;
    engine::Color background{0.5f, 0.8f, 0.9f};
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> standingPoints;
    float pointRadius = 0.3f;
    float pointHeight = 0.5f;
    float tabRadius = 0.36f;
    float petHeight = 0.6f;
    std::map<std::string, engine::Color, std::less<>> materials;
    engine::Color numberColor{0.4f, 0.25f, 0.1f};  // the numbers of passed and current levels
    engine::Color textColor{0.3f, 0.3f, 0.4f};      // and of future ones
    float scaleFactor = 1.35f;
    std::vector<Island> islands;
    engine::Vector2 waterSize{30, 40};
    engine::Vector2 waterTiling{6, 8};
    engine::Vector2 waterDirection{1, 1};
    float waterSpeed = 0.1f;

    // Throws std::runtime_error naming the file for a missing file or a bad entry.
    static LevelMapLayout Load(const std::filesystem::path& assetsRoot);
    // White for a colour the file does not name.
    engine::Color MaterialColor(std::string_view name) const;
};

}  // namespace Game::LevelMap
