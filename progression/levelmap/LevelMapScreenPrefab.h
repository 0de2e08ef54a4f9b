#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

// Transparent: the map scene is the screen.
engine::Prefab LevelMapScreenPrefab();

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
