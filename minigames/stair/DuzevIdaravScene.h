#pragma once
// The stair scene, "DuzevIdarav": a flight of slabs descending towards a camera behind a bouncing ball,
// with stars and junk on them, fog at the far end, and the game's overlay. Its art and tuning are read
// from assets/minigames/stair/DuzevIdarav.json.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "minigames/stair/StairTypes.h"

namespace engine {
class Mesh;
struct SceneBuildContext;
}  // namespace engine

namespace Game::MiniGames::DuzevIdarav {

inline constexpr std::string_view kSceneName = "DuzevIdarav";

struct DuzevIdaravArt {
    static constexpr std::string_view kAssetPath = "minigames/stair/DuzevIdarav.json";

    engine::Color background{0.56f, 0.78f, 0.95f, 1};
    engine::Vector3 cameraAt{0, 2.7f, -4.6f};
    float cameraPitch = 18, fieldOfView = 60, cameraMinX = -0.7f, cameraMaxX = 0.7f;
    float fogStart = 7, fogEnd = 19;
    int stairCount = 10;
    engine::Vector3 stairSize{2.8f, 0.3f, 1.5f};
    engine::Vector3 step{0, -0.5f, -1.8f};  // from one stair to the one in front of it
    float ballRadius = 0.3f, ballHeight = 1.6f, ballMinX = -1, ballMaxX = 1;
    engine::Color ballColor{0.55f, 0.75f, 0.98f, 1};
    float swayDirection = -1, swayDelta = 1, swayTime = 2;
    engine::Color starColor{1, 0.84f, 0.16f, 1}, starTouched{1, 1, 1, 1};
    engine::Color comboText{1, 0.55f, 0.1f, 1};
    std::vector<std::pair<std::string, engine::Color>> junk{{"can", {0.86f, 0.2f, 0.22f, 1}},
                                                            {"crate", {0.72f, 0.5f, 0.26f, 1}},
                                                            {"cone", {1, 0.5f, 0.1f, 1}},
                                                            {"tyre", {0.16f, 0.16f, 0.18f, 1}}};
    engine::Color peakColor{0.62f, 0.64f, 0.7f, 1};
    std::vector<ColorData> palette;

    // Throws std::runtime_error naming the file for a missing or bad file.
    static DuzevIdaravArt Load(const std::filesystem::path& path);
};

// A five-pointed star of the given outer radius, extruded along z by depth.
std::shared_ptr<engine::Mesh> StarMesh(float outerRadius, float innerRadius, float depth);

void BuildDuzevIdaravScene(engine::SceneBuildContext& context);
void RegisterDuzevIdaravScene();

}  // namespace Game::MiniGames::DuzevIdarav
