#pragma once
// The games tab as the folders below the mini-games open it: the screen request (a
// Navigation::ScreenRequest<Navigation::StackScreen>) bound under Id, pushed with MiniGamesScreenParameters.
#include <string_view>

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

struct MiniGamesScreenKey {
    static constexpr std::string_view Id = "UI.Root.ScreensNavigator.Screens.MiniGames.MiniGamesScreen";
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
