#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

// A card: "While you were away", the amount, the bar of the level it would fill, the 📺 take button and ✖.
engine::Prefab OfflineXPScreenPrefab();

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
