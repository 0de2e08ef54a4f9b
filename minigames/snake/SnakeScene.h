#pragma once
// The snake scene, "Snake": a checkerboard meadow under a tilted camera whose screen up is the grid's +y,
// the companions, the box, the hint texts with the hand pointer, the score and the exit button.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::MiniGames::Snake {

inline constexpr std::string_view kSnakeSceneName = "Snake";

void BuildSnakeScene(engine::SceneBuildContext& context);
void RegisterSnakeScene();

}  // namespace Game::MiniGames::Snake
