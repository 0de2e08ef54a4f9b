/*
 * Answers wardrobe questions from tables it owns and from small saved dictionaries, so lookups
 * need no asset or network access. Inject hands over the collaborators and Bootstrap starts the
 * service; selecting, removing and unlocking then change the current profile, the saved entries
 * and the signals sent to the rest of the game. Access records decide how an item is obtained,
 * while level rewards, stored flags and the coin balance refine the answer. Unlocking is
 * asynchronous because a payment may wait for an advert.
 */
#pragma once
// The pet's wardrobe: merges the remote overrides into its copy of the access table, drops the ignored
// chests with their items, fixes the default body in the first session, and answers who owns, may buy and
// wears what. Saved: the worn item of each slot ("CUSTOMIZATION_PROFILE"), the owned flags
// ("CUSTOMIZATION_OWNED_ITEMS"), the new-item marks ("UnwatchedCustomizationItems") and the default body
// ("CUSTOMIZATION_DEFAULT_BODY_COLOR"). Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/SharedTask.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "pet/customization/CustomizationItemsAccessSetConfig.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/customization/CustomizationsChestsSetConfig.h"

namespace Services::Analytics {
// The members hold these services through shared_ptr, so declarations are enough here.
class IAnalyticsService;
}
namespace Services::AppSession {
class IAppSessionService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Navigation {
class StackNavigator;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Shops {
class IShopsService;
}

namespace Game::Services::Customization {

class CustomizationService final : public ICustomizationService {
public:
    // Entries are saved under this key, a slash and the slot name: CUSTOMIZATION_PROFILE/HAT holds
    // hat_premium. Renaming a key cuts players off from what they saved.
    static constexpr const char* PROFILE_KEY = "CUSTOMIZATION_PROFILE";
    static constexpr const char* OWNED_ITEMS_KEY = "CUSTOMIZATION_OWNED_ITEMS";
    static constexpr const char* UNWATCHED_ITEMS_KEY = "UnwatchedCustomizationItems";
    static constexpr const char* DEFAULT_BODY_COLOR_KEY = "CUSTOMIZATION_DEFAULT_BODY_COLOR";
    static constexpr const char* DEFAULT_BODY_ID = "body_blue";
    // A list of records with id, accessType and amount. A known id replaces its record in place, a
    // new one is appended, and the first record of a repeated id holds.
    static constexpr const char* OVERRIDES_KEY = "customItemsAccessOverrides";
    static constexpr const char* CHESTS_TO_IGNORE_KEY = "chestsToIgnore";
    static constexpr const char* REMOTE_DEFAULT_BODY_KEY = "defaultBodyColor";
    // Passed to the shop with the price, to tell it where the payment was made.
    static constexpr const char* PLACEMENT = "customization";

    void Inject(engine::Injector& in);

    const std::vector<Item>& ActualItemsSetConfig() const override;
    const std::vector<CustomizationItemAccessConfig>& ActualAccessSetConfig() const override {
        return _itemsAccessSet.Items();
    }
    std::optional<CustomizationItemAccessConfig> TryGetItemAccessById(std::string_view id) const override;
    const std::vector<Item>& ChestsSetConfig() const override { return _chestsSet.Chests(); }
    // Returns a copy, so a profile kept by the caller does not follow later dressing.
    Profile CurrentProfile() const override { return _currentProfile; }
    Profile DefualtProfile() const override { return _defaultProfile; }

    void Bootstrap() override;
    // Refuses an item without an access record. A free level reward can be dressed below its
    // level, although it does not count as owned there.
    bool TrySelectItem(const Item& item) override;
    using ICustomizationService::RemoveItem;
    // Puts the default profile's item back into the slot and saves that, without a signal.
    void RemoveItem(const Item& item) override;
    bool IsDefaultItemSetForType(CustomizationType type) const override;
    // Changes the type and keeps the amount: a 50-coin hat made Free still records 50. An unknown
    // id adds no record.
    void ChangeItemAccessType(const std::string& id, CustomizationAccessType newAccessType) override;
    // The item is taken by value, so the running task keeps it alive while it waits. A level
    // reward opens the level map and answers false instead of paying.
    engine::Task<bool> TryUnlockItem(Item item) override;
    using ICustomizationService::IsItemOwned;
    bool IsItemOwned(const ItemConfig& item) const override;
    // Writes the required level, or 0 for an item without one; a null item gives false.
    bool IsItemLockedByLevel(const ItemConfig* item, int& level) const override;
    std::vector<Item> GetUnwatchedItemsForCustomizationType(CustomizationType type) const override;
    void MarkUnwatchedItem(const std::string& name) override;
    void MarkWatchedItem(const std::string& name) override;
    bool IsItemWatched(std::string_view id) const override;
    // With excludeAds false an advert item stays buyable even when owned, whereas an owned coin
    // item does not.
    bool CanBeBought(const ItemConfig& item, bool excludeAds) const override;
    bool ShouldShowBadgeForType(CustomizationType type) const override;
    engine::Task<bool> ForceUnlockWithAd(Item item) override;
    // Stores the owned flag in either case; isNewItem decides whether the unlock is announced.
    void ForceUnlock(const Item& item, bool isNewItem) override;
    // Picks at random among the new items. With none, it returns null if unwatchedOnly is set,
    // else tries the coin items within reach.
    Item GetPriorItem(bool unwatchedOnly) const override;

private:
    void ParseRemoteConfig();
    void RemoveIgnored();
    void SetupDefaultBody();
    void FillProfileFromSave();
    const std::string* SaveKeyOf(const ItemConfig& item) const;
    bool TryGetAccess(std::string_view id, CustomizationItemAccessConfig& record) const;
    engine::Task<bool> Pay(Item item, CustomizationAccessType accessType, int amount);
    void StorePaymentOutcome(const ItemConfig& item, bool paid);
    bool IsBuyableAndNotOwned(const Item& item) const;
    bool IsUnwatched(const Item& item) const;

    std::unordered_map<std::type_index, std::string> _typesToSaveKey;
    Profile _defaultProfile;
    std::shared_ptr<const Quorbeline::View::Customization::CustomizationItemsSet> _defaultItemsSet;
    Quorbeline::View::Customization::CustomizationItemsAccessSetConfig _itemsAccessSet;
    Quorbeline::View::Customization::CustomizationsChestsSetConfig _chestsSet;
    std::unique_ptr<Utils::Persistent::PersistentStringDictionary> _selectedItems;
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> _ownedItems;
    // A copy of the asset's list, so dropping ignored chests leaves the asset whole for its other readers.
    Quorbeline::View::Customization::CustomizationItemsSet _actualSet;
    Profile _currentProfile;
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> _unwatchedItemsBoolDictionary;
    std::vector<std::string> _chestsToIgnore;
    // Payments under way by item id: a second press awaits the first instead of paying again.
    std::unordered_map<std::string, engine::SharedTask<bool>> _payments;

    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Shops::IShopsService> _shopsService;
    std::shared_ptr<Experience::IExperienceService> _experienceService;
    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Currency::ICurrencyService> _currencyService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
};

}  // namespace Game::Services::Customization
