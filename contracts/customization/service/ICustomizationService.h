#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/customization/service/CustomizationItemAccessConfig.h"
#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Services::Customization {

class ICustomizationService {
public:
    using Item = std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>;

    virtual ~ICustomizationService() = default;

    // The items in use, in their set's order; none for a service that knows no items.
    virtual const std::vector<Item>& ActualItemsSetConfig() const {
        static const std::vector<Item> kNone;
        return kNone;
    }
    // The first item in use with that id, or none.
    Item FindActualItem(std::string_view id) const {
        for (const Item& item : ActualItemsSetConfig())
            if (item && item->Id() == id) return item;
        return nullptr;
    }
    // The access record of the item with that id, or none.
    virtual std::optional<CustomizationItemAccessConfig> TryGetItemAccessById(std::string_view) const {
        return std::nullopt;
    }

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
    // What the player wears, and what every player starts with; a service that knows no items has the
    // empty profile for both.
    virtual Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const { return {}; }
    virtual Quorbeline::View::Customization::CustomizationProfile DefualtProfile() const { return {}; }

    // Whether the category has an item the player has not looked at, or one to buy now and not owned.
    virtual bool ShouldShowBadgeForType(CustomizationType type) const = 0;
    // A random item of the active set; with unwatchedOnly, among those already looked at. None if none.
    virtual std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>
    GetPriorItem(bool unwatchedOnly) const = 0;

    virtual bool IsItemOwned(
        const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig&) const {
        return false;
    }
    // Marks the item new, unless it has a mark already: an item once looked at never turns new again.
    virtual void MarkUnwatchedItem(const std::string&) {}
    // Owned without payment; a new item is announced with NewCustomizationUnlockedEvent first.
    virtual void ForceUnlock(const Item&, bool /*isNewItem*/) {}
};

}  // namespace Game::Services::Customization
