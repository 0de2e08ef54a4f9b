#pragma once
// The pet's home scene: a camera, a light, the pet (from the prefab bound under kQuorbelinePrefabId,
// with its instance, idle poses and user target) and the input event system.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::Home {

constexpr std::string_view kNewQuorbelineSceneName = "NewQuorbeline";
constexpr std::string_view kQuorbelinePrefabId = "Quorbeline";

void BuildNewQuorbelineScene(engine::SceneBuildContext& context);
// Registers the builder under kNewQuorbelineSceneName.
void RegisterNewQuorbelineScene();

}  // namespace Game::Home
