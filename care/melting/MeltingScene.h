#pragma once
// The melting scene, "Melting": a jelly block on a plate seen by the scene's own camera, which draws
// into the render texture the melting screen binds, and the burner with its looping hiss. It is built
// far below the home scene so that neither camera sees the other's objects.
#include <string_view>

#include "engine/core/Vector3.h"

namespace engine {
struct SceneBuildContext;
}

namespace Game::Melting {

inline constexpr std::string_view kMeltingSceneName = "Melting";
inline constexpr engine::Vector3 kMeltingSceneOrigin{0, -500, 0};

void BuildMeltingScene(engine::SceneBuildContext& context);

}  // namespace Game::Melting
