#pragma once

namespace Game::Services::MiniGames {

// Fired each time the mini-games screen is shown.
struct GamesScreenShownEvent {
    bool isInterShown = false;  // an interstitial was shown on the way to the screen
};

}  // namespace Game::Services::MiniGames
