#pragma once
// The customization tab, a category's items screen and the items' tile, built from the UI kit.
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationScreensPrefabs {
public:
    static engine::Prefab Screen();
    static engine::Prefab ItemsScreen();
    static engine::Prefab Tile();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
