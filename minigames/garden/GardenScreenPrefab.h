#pragma once
// The garden tab as the main screen shows it.
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

engine::Prefab GardenScreenPrefab();

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
