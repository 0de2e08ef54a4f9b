#pragma once

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

// What an opener of the games tab binds, through its context decorator, for the screen about to be made.
struct MiniGamesScreenParameters {
    bool showInter = false;  // try the screen's interstitial once it is shown
    bool forceGames = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
