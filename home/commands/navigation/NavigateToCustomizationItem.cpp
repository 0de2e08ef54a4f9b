/*
 * Puts the item's category list on top of the root stack, over whichever customization view can be
 * reached from the current screen. Inject has to run before Execute, which uses the navigator
 * without a check but treats the item as optional.
 */
#include "home/commands/navigation/NavigateToCustomizationItem.h"

#include "ui/customization/screens/CustomizationItemsScreen.h"
#include "ui/customization/screens/CustomizationScreen.h"
#include "contracts/customization/service/CustomizationExtensions.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/CustomizationTabNavAction.h"

namespace Game::Commands::Navigation {

using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;

void NavigateToCustomizationItem::Inject(engine::Injector& in) {
    in.ResolveId(_screenNavigator, ::Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_itemConfig);
}

engine::Task<> NavigateToCustomizationItem::Execute() {
    // Leaves before any navigation, so a command created without an item keeps the stack as it
    // was.
    if (!_itemConfig) {
        engine::Log::Warning("Found no item to show");
        co_return;
    }
    if (auto* main = dynamic_cast<MainScreen*>(_screenNavigator->GetCurrent())) {
        UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::CustomizationTabNavAction customizationTab;
        main->Navigate(customizationTab);
    } else {
        _screenNavigator->Push<CustomizationScreen>();
    }
    // Pushed last on both paths, so closing the list uncovers a customization view and not the
    // screen the player came from.
    _screenNavigator->Push<CustomizationItemsScreen>(CustomizationItemsScreen::GetContextDecorator(
        Game::Services::Customization::CustomizationExtensions::GetCustomizationTypeByType(_itemConfig.get()),
        false, _itemConfig, {}, false));
}

}  // namespace Game::Commands::Navigation
