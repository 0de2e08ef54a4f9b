#pragma once
// What a tile of the items slider shows, decided from the wardrobe alone so the screen, the chest row and
// their tests agree: the control for the item's state and whether its new-item badge lights.
#include "contracts/customization/service/CustomizationType.h"
#include "contracts/customization/service/ICustomizationService.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

enum class CustomizationTileView { Selected, Select, Coin, Ad, Lock };

struct CustomizationTileState {
    CustomizationTileView view = CustomizationTileView::Select;
    bool overlay = false;
    int level = 0;      // the unlocking level, for Lock
    int price = 0;      // the coin price, for Coin

    // item none: the empty tile of the type.
    static CustomizationTileState Choose(const Game::Services::Customization::ICustomizationService& service,
                                         const Game::Services::Customization::ICustomizationService::Item& item,
                                         Game::Services::Customization::CustomizationType type);
    // Unlike the category's badge, an unowned advert item lights its tile.
    static bool ShouldShowTileBadge(const Game::Services::Customization::ICustomizationService& service,
                                    const Game::Services::Customization::ICustomizationService::Item& item);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
