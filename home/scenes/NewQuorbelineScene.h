#pragma once
// The pet's home scene: a camera, a light, the pet (from the prefab bound under kQuorbelinePrefabId,
// with its instance, idle poses and user target), the input event system and the need contexts.
#include <string_view>

namespace engine {
class GameObject;
struct SceneBuildContext;
}  // namespace engine

namespace Game::Home {

constexpr std::string_view kNewQuorbelineSceneName = "NewQuorbeline";
constexpr std::string_view kQuorbelinePrefabId = "Quorbeline";

void BuildNewQuorbelineScene(engine::SceneBuildContext& context);
// The need screens' stack (under NavigatorsIds::Quorbeline), the observer of every navigator, the
// context control with its loader, and the queue its switches run through. The contexts' configuration
// and settings come from the container (logged and empty when not bound).
void InstallContexts(engine::SceneBuildContext& context);
// Registers the builder under kNewQuorbelineSceneName.
void RegisterNewQuorbelineScene();

}  // namespace Game::Home
