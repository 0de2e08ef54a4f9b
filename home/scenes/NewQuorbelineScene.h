#pragma once
// The pet's home scene. For now a camera, a light, the pet's body as a soft placeholder and the input
// event system.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}

namespace Game::Home {

constexpr std::string_view kNewQuorbelineSceneName = "NewQuorbeline";

void BuildNewQuorbelineScene(engine::SceneBuildContext& context);
// Registers the builder under kNewQuorbelineSceneName.
void RegisterNewQuorbelineScene();

}  // namespace Game::Home
