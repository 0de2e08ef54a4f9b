#pragma once
// The level map scene, "LevelMap": a winding path of numbered stones over drifting water between breathing
// islands, the pet standing on a stone, seen from above by an orthographic camera that a vertical scroll
// view moves along the path. Its layout is assets/levelmap/LevelMap.json.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::LevelMap {

inline constexpr std::string_view kLevelMapSceneName = "LevelMap";

void BuildLevelMapScene(engine::SceneBuildContext& context);
void RegisterLevelMapScene();

}  // namespace Game::LevelMap
