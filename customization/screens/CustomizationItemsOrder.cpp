/*
 * Turns a remote list of access groups into a sort order for customization items. ReadOrder parses
 * and filters the list, GetCustomizationOrderType puts one item in a group by asking the service,
 * and Sort joins the two: the group's place in the list decides first, the full name second. An
 * empty list is a valid order and leaves the names alone to decide. The functions keep no state
 * between calls.
 */
#include "customization/screens/CustomizationItemsOrder.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "sdk/config/RemoteConfigJson.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationAccessType;
using Game::Services::Customization::ICustomizationService;

std::vector<OrderType> CustomizationItemsOrder::FallbackOrder() {
    return {OrderType::Available, OrderType::Coins, OrderType::Ads, OrderType::Premium, OrderType::Level};
}

std::vector<OrderType> CustomizationItemsOrder::ReadOrder(
    const ::Services::RemoteConfig::IRemoteConfigService* remoteConfig) {
    if (!remoteConfig) return {};
    std::string error;
    auto order = Configs::RemoteConfig::TryParseJson<std::vector<OrderType>>(
        remoteConfig->GetValue(kOrderKey).StringValue(), &error);
    if (order) {
        // A number outside the groups would never match one; it only shifts the listed ones.
        std::erase_if(*order, [](OrderType type) {
            // With Level as 4, "[9, 2]" becomes [2], so Coins moves from position 1 to 0.
            return static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(OrderType::Level);
        });
        return std::move(*order);
    }
    // No result and no error text counts as no order given: the list stays empty and Sort goes by
    // name. The built-in order is kept for a reported error.
    if (error.empty()) return {};
    engine::Log::Error("CustomizationItemsOrder: \"{}\" is unreadable ({}); the built-in order is used", kOrderKey,
                       error);
    return FallbackOrder();
}

OrderType CustomizationItemsOrder::GetCustomizationOrderType(const ICustomizationService& service,
                                                             const ICustomizationService::ItemConfig& item) {
    const auto access = service.TryGetItemAccessById(item.Id());
    const CustomizationAccessType accessType = access ? access->accessType : CustomizationAccessType::Free;
    // Ownership wins over the access type, so an owned coin item is Available, not Coins.
    if (service.IsItemOwned(item)) return OrderType::Available;
    switch (accessType) {
        case CustomizationAccessType::Ads: return OrderType::Ads;
        case CustomizationAccessType::Coins: return OrderType::Coins;
        case CustomizationAccessType::Premium: return OrderType::Premium;
        // Free, which also stands in for a missing access record, goes on to the level check; a
        // level-locked coin item has already returned as Coins.
        case CustomizationAccessType::Free: break;
    }
    int level = 0;
    if (service.IsItemLockedByLevel(&item, level)) return OrderType::Level;
    engine::Log::Warning("Could not specify the access type of config.");
    return OrderType::Available;
}

void CustomizationItemsOrder::Sort(std::vector<ICustomizationService::Item>& items,
                                   const std::vector<OrderType>& order, const ICustomizationService& service) {
    // Group and name are worked out once per item, so the comparator makes no service calls.
    struct Keyed {
        ICustomizationService::Item item;
        int position;
        std::string name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        // -1 sorts ahead of position 0. It stays for a null item and for a group the order leaves
        // out.
        int position = -1;
        if (item) {
            // The first match counts: in [2, 0, 2] Coins has position 0 and the second 2 has no
            // effect.
            const auto it = std::find(order.begin(), order.end(), GetCustomizationOrderType(service, *item));
            if (it != order.end()) position = static_cast<int>(std::distance(order.begin(), it));
        }
        keyed.push_back({item, position, item ? item->FullName() : std::string()});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        if (x.position != y.position) return x.position < y.position;
        return x.name < y.name;
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].item);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
