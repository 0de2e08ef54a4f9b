#pragma once
// The customization scene: the pet (from the prefab bound under the home scene's pet prefab id) close up,
// dressed in the preview profile, with its idle poses and needs on its face, a light and a camera framing
// its head and what it wears on it.
#include <string_view>

namespace engine {
struct SceneBuildContext;
}  // namespace engine

namespace Game::Customization::Scenes {

constexpr std::string_view kCustomizationFaceSceneName = "CustomizationFace";

void BuildCustomizationFaceScene(engine::SceneBuildContext& context);
// Registers the builder under kCustomizationFaceSceneName.
void RegisterCustomizationFaceScene();

}  // namespace Game::Customization::Scenes
