#pragma once
// The order of a category's tiles (and of a chest's row) by how each item can be had, in the groups the
// remote "orderCustomizationsByAccessOverride" lists; items of one group by full name.
#include <memory>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "sdk/config/data/CustomizationOrderType.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

using OrderType = Configs::RemoteConfig::Data::CustomizationOrderType;

class CustomizationItemsOrder {
public:
    static constexpr const char* kOrderKey = "orderCustomizationsByAccessOverride";

    // The listed groups; an unreadable value logs an error and gives the built-in order.
    static std::vector<OrderType> ReadOrder(const ::Services::RemoteConfig::IRemoteConfigService* remoteConfig);
    static std::vector<OrderType> FallbackOrder();

    // Owned; else the paid group of its access type; else level-locked; else (logged) available.
    static OrderType GetCustomizationOrderType(const Game::Services::Customization::ICustomizationService& service,
                                               const Game::Services::Customization::ICustomizationService::ItemConfig& item);

    // Stable: items that compare equal keep their order. A group missing from a non-empty order comes first.
    static void Sort(std::vector<Game::Services::Customization::ICustomizationService::Item>& items,
                     const std::vector<OrderType>& order,
                     const Game::Services::Customization::ICustomizationService& service);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
