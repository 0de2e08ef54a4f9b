#pragma once
// The plank scene, "Plank": the pet on a rooftop at the origin under an isometric orthographic camera over
// a sky gradient, the tower and companion pools, the strap and crate templates, and the touch panel.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace engine {
struct SceneBuildContext;
}

namespace Game::MiniGames::Plank {

inline constexpr std::string_view kPlankSceneName = "Plank";

class PlankArt;

// The scene's templates: a tower of `size` square (its pool id, whether it rises), the strap, the crate.
engine::Prefab TowerPrefab(std::shared_ptr<const PlankArt> art, const std::string& id, float size, bool isAnimated);
engine::Prefab StrapPrefab(std::shared_ptr<const PlankArt> art);
engine::Prefab CratePrefab(std::shared_ptr<const PlankArt> art);

void BuildPlankScene(engine::SceneBuildContext& context);
void RegisterPlankScene();

}  // namespace Game::MiniGames::Plank
