#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

// The tasks page: the level bar beside the next level's reward, three task cards, the daily task and the
// countdown to new tasks.
engine::Prefab TasksScreenPrefab();

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
