#pragma once
// The customization tab, a category's items screen, the chests' screens and their tiles, built from the UI kit.
#include "engine/core/Prefab.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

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

    // Tiles laid out left to right in a content that grows with them and scrolls sideways in the viewport,
    // which gets the mask and the scroll rect.
    struct TileRow {
        engine::RectTransform* content;
        engine::HorizontalLayoutGroup* layout;
        engine::ScrollRect* scroll;
    };
    static TileRow ScrollingTileRow(engine::RectTransform* viewport, float sidePadding);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
