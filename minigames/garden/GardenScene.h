#pragma once
// The garden scene, "Garden": two shelves of pots against a striped wall, seen by the garden camera, with
// the energy bar, the take-it button and the way home over it, and the tutorials registered for it.
#include <string_view>

#include "engine/core/Vector3.h"

namespace engine {
struct SceneBuildContext;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Garden {

class GardenArt;
class GardenPlantBehaviour;

inline constexpr std::string_view kGardenSceneName = "Garden";
inline constexpr const char* kGardenAnimatorPath = "animators/Garden.json";

// One pot with its plant stages, effects, countdown and icons, as the scene builds it.
GardenPlantBehaviour* CreatePot(const GardenArt& art, int index, engine::Transform* parent = nullptr);

void BuildGardenScene(engine::SceneBuildContext& context);
void RegisterGardenScene();

}  // namespace Game::MiniGames::Garden
