#pragma once
// The look of the games tab: the banner and the column of tiles on the page, the band behind the header,
// and the templates of its game and promotion tiles (the play modal reuses the game tile's).
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class MiniGamesScreenPrefab {
public:
    static constexpr engine::Vector2 kTileSize{960, 250};

    static engine::Prefab Screen();
    static engine::Prefab Tile();
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
