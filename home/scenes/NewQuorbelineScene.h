#pragma once
// The pet's home scene: a camera, a light, the pet (from the prefab bound under kQuorbelinePrefabId,
// with its instance, idle poses and user target), the input event system and the need contexts.
#include <string_view>

#include "engine/core/Vector3.h"

namespace engine {
class Container;
class GameObject;
class Light;
struct SceneBuildContext;
}  // namespace engine

namespace Game::Home {

constexpr std::string_view kNewQuorbelineSceneName = "NewQuorbeline";
constexpr std::string_view kQuorbelinePrefabId = "Quorbeline";

void BuildNewQuorbelineScene(engine::SceneBuildContext& context);
// What every scene that shows the pet puts in: the pet from the bound prefab with its instance (lit by the
// light), idle poses, the needs on its face and the point it looks at, resting at userTargetRest. Without a
// prefab, or with one that fails, none (logged) and the pet's signals declared, so the scene still runs.
engine::GameObject* AddPetCore(engine::SceneBuildContext& context, engine::Light* light,
                               const engine::Vector3& userTargetRest);
void DeclarePetSignals(engine::Container& container);
// The input event system of a scene.
void AddEventSystem(engine::SceneBuildContext& context);
// The need screens' stack (under NavigatorsIds::Quorbeline), the observer of every navigator, the
// context control with its loader, and the queue its switches run through. The contexts' configuration
// and settings come from the container (logged and empty when not bound).
void InstallContexts(engine::SceneBuildContext& context);
// Registers the builder under kNewQuorbelineSceneName.
void RegisterNewQuorbelineScene();

}  // namespace Game::Home
