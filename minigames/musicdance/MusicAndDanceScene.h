#pragma once
// The "MusicAndDance" scene: the board (a camera canvas some 9 world units wide) over a dance floor of
// glowing tiles where the pet dances and companions join it. Its values are assets/minigames/musicdance/
// MusicAndDance.json; the dancers' animator graph is assets/animators/Dancer.json.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::MiniGames::MusicAndDance {

inline constexpr std::string_view kMusicAndDanceSceneName = "MusicAndDance";
inline constexpr std::string_view kMusicAndDanceValuesPath = "minigames/musicdance/MusicAndDance.json";
inline constexpr std::string_view kDancerAnimatorPath = "animators/Dancer.json";

void BuildMusicAndDanceScene(engine::SceneBuildContext& context);
void RegisterMusicAndDanceScene();

}  // namespace Game::MiniGames::MusicAndDance
