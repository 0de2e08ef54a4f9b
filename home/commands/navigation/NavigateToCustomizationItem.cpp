#include "home/commands/navigation/NavigateToCustomizationItem.h"

#include <stdexcept>
#include <string>

#include "contracts/customization/screens/CustomizationItemsScreenKey.h"
#include "contracts/customization/screens/CustomizationItemsScreenParameters.h"
#include "contracts/customization/screens/CustomizationScreenKey.h"
#include "contracts/customization/service/CustomizationExtensions.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/CustomizationTabNavAction.h"

namespace Game::Commands::Navigation {

using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreenKey;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreenParameters;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreenKey;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;

void NavigateToCustomizationItem::Inject(engine::Injector& in) {
    in.ResolveId(_screenNavigator, ::Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_itemConfig);
    in.TryResolveId(_customizationScreen, CustomizationScreenKey::Id);
    in.TryResolveId(_customizationItemsScreen, CustomizationItemsScreenKey::Id);
}

engine::Task<> NavigateToCustomizationItem::Execute() {
    if (!_itemConfig) {
        engine::Log::Warning("Found no item to show");
        co_return;
    }
    // Missing screens throw, as missing screen templates do.
    if (!_customizationItemsScreen)
        throw std::runtime_error("NavigateToCustomizationItem: no customization items screen is bound");
    if (auto* main = dynamic_cast<MainScreen*>(_screenNavigator->GetCurrent())) {
        UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::CustomizationTabNavAction customizationTab;
        main->Navigate(customizationTab);
    } else {
        if (!_customizationScreen)
            throw std::runtime_error("NavigateToCustomizationItem: no customization screen is bound");
        _screenNavigator->Push(*_customizationScreen, {});
    }
    CustomizationItemsScreenParameters parameters;
    parameters.type =
        Game::Services::Customization::CustomizationExtensions::GetCustomizationTypeByType(_itemConfig.get());
    parameters.previewItem = _itemConfig;
    _screenNavigator->Push(*_customizationItemsScreen,
                           [parameters](engine::Container& container) { container.BindValue(parameters); });
}

}  // namespace Game::Commands::Navigation
