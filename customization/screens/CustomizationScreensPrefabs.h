#pragma once
// The customization tab, a category's items screen, the chests' screens and their tiles, built from the UI kit.
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationScreensPrefabs {
public:
    static engine::Prefab Screen();
    static engine::Prefab ItemsScreen();
    static engine::Prefab Tile();
    static engine::Prefab ChestsSliderScreen();
    static engine::Prefab ChestScreen();
    static engine::Prefab ChestTile();
    static engine::Prefab SetTile();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
