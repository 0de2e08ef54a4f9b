#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::LevelUp {

// A card over a soft backdrop: "Level up!", a big ⭐ with the new level, the screen's own experience bar
// and the rewards button.
engine::Prefab LevelUpScreenPrefab();

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
