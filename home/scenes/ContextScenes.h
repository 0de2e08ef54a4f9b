#pragma once
// The home scene's context scenes, loaded as its children (so they reach the pet, the camera and the
// context control by ordinary lookup). Each scene installs its own squeezing, so that only one squishing
// core acts on the body at a time. The builders are placeholders for the contexts still to come.
#include "home/contexts/GameContextsConfig.h"

namespace engine {
struct SceneBuildContext;
}

namespace Game::Home {

void BuildMoodContextScene(engine::SceneBuildContext& context);
void BuildHygieneContextScene(engine::SceneBuildContext& context);
void BuildCleaningContextScene(engine::SceneBuildContext& context);
void BuildWashingContextScene(engine::SceneBuildContext& context);
void BuildSatietyContextScene(engine::SceneBuildContext& context);
void BuildEnergyContextScene(engine::SceneBuildContext& context);

// Registers each builder under its context's name in the configuration; a context without one is logged.
void RegisterContextScenes(const Game::Contexts::Configs::GameContextsConfig& config);

}  // namespace Game::Home
