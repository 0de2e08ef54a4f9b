#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/customization/service/CustomizationItemAccessConfig.h"
#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "engine/async/Task.h"

namespace Game::Services::Customization {

// The pet's wardrobe: the items in use, how each is unlocked, what the player owns and wears, and the
// new-item marks. The defaults are those of a service that knows no items, so a stand-in overrides only
// what it needs.
class ICustomizationService {
public:
    using Item = std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>;
    using ItemConfig = Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using Profile = Quorbeline::View::Customization::CustomizationProfile;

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
    // The access table after the remote overrides, in its order.
    virtual const std::vector<CustomizationItemAccessConfig>& ActualAccessSetConfig() const {
        static const std::vector<CustomizationItemAccessConfig> kNone;
        return kNone;
    }
    // The access record of the item with that id, or none.
    virtual std::optional<CustomizationItemAccessConfig> TryGetItemAccessById(std::string_view) const {
        return std::nullopt;
    }
    // The chests (each a ChestConfig) less the ignored ones.
    virtual const std::vector<Item>& ChestsSetConfig() const {
        static const std::vector<Item> kNone;
        return kNone;
    }

    // What the player wears, and what every player starts with; a service that knows no items has the
    // empty profile for both.
    virtual Profile CurrentProfile() const { return {}; }
    virtual Profile DefualtProfile() const { return {}; }

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;

    // Dresses the item when it has an access record and is free or owned; fires CustomizationItemDressedEvent.
    virtual bool TrySelectItem(const Item&) { return false; }
    // Puts the default item (or nothing) back into the item's slot.
    virtual void RemoveItem(const Item&) {}
    // RemoveItem of what the slot of that type holds; nothing for an empty slot or a type without one.
    void RemoveItem(CustomizationType type) {
        if (Item worn = CustomizationExtensions::WornItem(CurrentProfile(), type)) RemoveItem(worn);
    }
    // The slot of the type holds the default profile's item (two empty slots are the same).
    virtual bool IsDefaultItemSetForType(CustomizationType) const { return false; }
    // Changes the access type of the first record with that id, keeping its price.
    virtual void ChangeItemAccessType(const std::string& /*id*/, CustomizationAccessType) {}

    // Pays (coins or a rewarded ad) and unlocks; true when the item is the player's afterwards. A level
    // item opens the level map on its level instead and answers false. It does not dress the item.
    virtual engine::Task<bool> TryUnlockItem(Item) { co_return false; }
    virtual bool IsItemOwned(const ItemConfig&) const { return false; }
    // The first item in use with that id and IsItemOwned of it; false for an unknown id.
    bool IsItemOwned(std::string_view itemId) const {
        const Item item = FindActualItem(itemId);
        return item && IsItemOwned(*item);
    }
    // Whether the item is some level's reward, reached or not; level receives that level (0 when not).
    virtual bool IsItemLockedByLevel(const ItemConfig* item, int& level) const {
        (void)item;
        level = 0;
        return false;
    }

    // The items of the type marked new, in the set's order.
    virtual std::vector<Item> GetUnwatchedItemsForCustomizationType(CustomizationType) const { return {}; }
    // Marks the item new, unless it has a mark already: an item once looked at never turns new again.
    virtual void MarkUnwatchedItem(const std::string&) {}
    virtual void MarkWatchedItem(const std::string&) {}
    // An item without a mark counts as looked at.
    virtual bool IsItemWatched(std::string_view) const { return true; }

    // Whether the item could be unlocked now (says nothing about ownership); excludeAds leaves out the
    // items a rewarded ad unlocks.
    virtual bool CanBeBought(const ItemConfig&, bool /*excludeAds*/) const { return false; }
    // Whether the category has an item the player has not looked at, or one to buy now and not owned.
    virtual bool ShouldShowBadgeForType(CustomizationType type) const = 0;

    // Unlocks the item for a rewarded ad, whatever its access type; true when the ad was watched.
    virtual engine::Task<bool> ForceUnlockWithAd(Item) { co_return false; }
    // Owned without payment; a new item is announced with NewCustomizationUnlockedEvent first.
    virtual void ForceUnlock(const Item&, bool /*isNewItem*/) {}

    // An item to point the player to: a random one marked new, else (unless unwatchedOnly) a random one
    // buyable without an ad and not owned. None if none.
    virtual Item GetPriorItem(bool unwatchedOnly) const = 0;
};

}  // namespace Game::Services::Customization
