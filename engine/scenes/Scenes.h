#pragma once
// Scenes by name, loaded and unloaded at the frame's safe point.
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
