#pragma once
// The items of one customization category as the folders below customization open them: the screen request
// (a Navigation::ScreenRequest<Navigation::StackScreen>) bound under Id, pushed with
// CustomizationItemsScreenParameters.
#include <string_view>

namespace UI::Root::ScreensNavigator::Screens::Customization {

struct CustomizationItemsScreenKey {
    static constexpr std::string_view Id =
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationItemsScreen";
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
