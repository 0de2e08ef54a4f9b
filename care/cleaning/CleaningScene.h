#pragma once
// The cleaning context scene, loaded over the home scene as a child of its container: the tweezers at
// rest, the pet's body pinnable (and nothing else acting on it), and the cleaning mechanic.
#include "engine/scenes/SceneRegistry.h"

namespace Game::Care::Cleaning {

class CleaningScene {
public:
    // The tweezers' art is the bound TweezersArt, else read from the asset catalog's folder.
    static void Build(engine::SceneBuildContext& context);
};

}  // namespace Game::Care::Cleaning
