#pragma once
// The garden tab as the folders below the mini-games open it: the screen request (a
// Navigation::ScreenRequest<Navigation::StackScreen>) bound under Id.
#include <string_view>

namespace UI::Root::ScreensNavigator::Screens::Garden {

struct GardenScreenKey {
    static constexpr std::string_view Id = "UI.Root.ScreensNavigator.Screens.Garden.GardenScreen";
};

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
