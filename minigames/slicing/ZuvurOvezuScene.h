#pragma once
// The slicing scene, "ZuvurOvezu": fruit thrown up over depth layers in front of a wooden backdrop, seen by an
// orthographic camera (the cut ray runs along its forward, so items anywhere in view can be hit), with the
// swipe trail and the intro card.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::MiniGames::ZuvurOvezu {

inline constexpr std::string_view kSceneName = "ZuvurOvezu";

void BuildZuvurOvezuScene(engine::SceneBuildContext& context);
void RegisterZuvurOvezuScene();

}  // namespace Game::MiniGames::ZuvurOvezu
