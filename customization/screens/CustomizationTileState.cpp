/*
 * Decides what a tile shows from the item and the current state of the customization service. Both
 * functions only query the service and keep nothing between calls, so a tile gets an up-to-date
 * answer by asking again after a change.
 */
#include "customization/screens/CustomizationTileState.h"

#include "engine/core/Log.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationAccessType;
using Game::Services::Customization::CustomizationItemAccessConfig;
using Game::Services::Customization::ICustomizationService;

CustomizationTileState CustomizationTileState::Choose(const ICustomizationService& service,
                                                      const ICustomizationService::Item& item,
                                                      Game::Services::Customization::CustomizationType type) {
    CustomizationTileState state;
    // The empty tile has no id or access entry, so it is settled before anything below
    // dereferences the item.
    if (!item) {
        state.view = service.IsDefaultItemSetForType(type) ? CustomizationTileView::Selected
                                                           : CustomizationTileView::Select;
        return state;
    }
    CustomizationItemAccessConfig access{item->Id(), CustomizationAccessType::Free, 0};
    if (auto found = service.TryGetItemAccessById(item->Id()))
        access = *found;
    else
        engine::Log::Warning("No info found for {} in access config. Gonna use free access option.", item->Id());
    // The order matters: selection beats ownership, and ownership beats price. An owned item
    // costing 300 coins gets Select, and its price is not set.
    if (service.CurrentProfile().IsSelected(item.get())) {
        state.view = CustomizationTileView::Selected;
    } else if (service.IsItemOwned(*item)) {
        state.view = CustomizationTileView::Select;
    } else if (access.accessType == CustomizationAccessType::Coins) {
        state.view = CustomizationTileView::Coin;
        state.price = access.amount;
    } else if (access.accessType == CustomizationAccessType::Ads) {
        state.view = CustomizationTileView::Ad;
    } else {
        state.view = CustomizationTileView::Lock;
        state.overlay = true;
        // Called for its output argument, which fills state.level; the returned answer is not
        // needed here.
        service.IsItemLockedByLevel(item.get(), state.level);
    }
    return state;
}

bool CustomizationTileState::ShouldShowTileBadge(const ICustomizationService& service,
                                                 const ICustomizationService::Item& item) {
    if (!item) return false;
    // An unwatched item gets the badge whatever its access. Once watched, it keeps the badge only
    // while it can be bought and is not yet owned.
    if (!service.IsItemWatched(item->Id())) return true;
    return service.CanBeBought(*item, false) && !service.IsItemOwned(*item);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
