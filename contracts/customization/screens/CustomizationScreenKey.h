#pragma once
// The customization tab as the folders below customization open it: the screen request (a
// Navigation::ScreenRequest<Navigation::StackScreen>) bound under Id.
#include <string_view>

namespace UI::Root::ScreensNavigator::Screens::Customization {

struct CustomizationScreenKey {
    static constexpr std::string_view Id = "UI.Root.ScreensNavigator.Screens.Customization.CustomizationScreen";
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
