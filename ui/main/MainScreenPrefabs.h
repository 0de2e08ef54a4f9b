#pragma once
// The looks of the main screen, its tab screens and the customization screen of the root stack.
#include <vector>

#include "engine/core/Prefab.h"
#include "foundation/navigation/ScreenTemplate.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

class MainScreenPrefabs {
public:
    // The bar's ids, in screen order.
    static const std::vector<const char*>& TabIds();

    static engine::Prefab MainScreen(std::vector<Navigation::ScreenTemplate> tabTemplates);
    // One template per tab screen, for the tab navigator.
    static std::vector<Navigation::ScreenTemplate> TabTemplates();
    // The customization screen as the shortcut button opens it, on the root stack.
    static Navigation::ScreenTemplate RootCustomizationTemplate();
    // What the navigation commands push on the root stack: a category's items, and the games screen when
    // no main screen is there to switch tabs.
    static Navigation::ScreenTemplate RootCustomizationItemsTemplate();
    static Navigation::ScreenTemplate RootMiniGamesTemplate();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
