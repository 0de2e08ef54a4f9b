#pragma once
// The plank scene, "Plank": the pet on a rooftop at the origin under an isometric orthographic camera over
// a sky gradient, the tower and companion pools, the strap and crate templates, and the touch panel.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::MiniGames::Plank {

inline constexpr std::string_view kPlankSceneName = "Plank";

void BuildPlankScene(engine::SceneBuildContext& context);
void RegisterPlankScene();

}  // namespace Game::MiniGames::Plank
