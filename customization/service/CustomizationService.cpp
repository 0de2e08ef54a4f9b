/*
 * Keeps the pet's wardrobe: what is worn in each slot, what is owned, what is still new to the
 * player and what can be paid for. Inject collects the services and the configured sets, and
 * Bootstrap then applies the remote configuration and restores the worn items from the save. Worn
 * ids, ownership and new-item marks live in three persistent dictionaries, while _actualSet and
 * _itemsAccessSet say which items exist and how each is obtained. Payments go through the shops
 * service, and those still running are kept in _payments so that repeated requests share one.
 * Ownership is worked out on demand from level rewards, access record and stored mark.
 */
#include "customization/service/CustomizationService.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/customization/configs/generic/ChestConfig.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/experience/IExperienceService.h"
#include "pet/shops/IShopsService.h"
#include "progression/levelmap/LevelMapScreen.h"

namespace Game::Services::Customization {

namespace {

namespace Generic = Quorbeline::View::Customization::Configs::Generic;
using AccessSet = Quorbeline::View::Customization::CustomizationItemsAccessSetConfig;
using Configs::RemoteConfig::Data::Shops::ShopPrice;
using nlohmann::json;

// The slots FillProfileFromSave restores. Each needs a class in ClassOf and a key in
// _typesToSaveKey, otherwise its saved item is never found and the default is worn.
constexpr CustomizationType kSlotTypes[] = {CustomizationType::Body, CustomizationType::Brows,
                                            CustomizationType::Chin, CustomizationType::Eyes,
                                            CustomizationType::Hat,  CustomizationType::Nose,
                                            CustomizationType::Teeth};

// Gives the exact config class a slot accepts. Types without a slot give void, which is no item's
// class and has no save key, so lookups with it fail.
std::type_index ClassOf(CustomizationType type) {
    switch (type) {
        case CustomizationType::Body: return typeid(Generic::BodyConfig);
        case CustomizationType::Eyes: return typeid(Generic::EyesConfig);
        case CustomizationType::Brows: return typeid(Generic::BrowsConfig);
        case CustomizationType::Nose: return typeid(Generic::NoseConfig);
        case CustomizationType::Hat: return typeid(Generic::HatConfig);
        case CustomizationType::Chin: return typeid(Generic::ChinConfig);
        case CustomizationType::Teeth: return typeid(Generic::TeethConfig);
        case CustomizationType::BodyPattern:
        case CustomizationType::Stickers: break;
    }
    return typeid(void);
}

// Empty text, null and an empty array are all "no overrides". A record that is not an access record, names a
// type of no number or asks a negative price is skipped, and so is a second record for an id: one bad entry
// must not spoil the table for every item. Unreadable text throws.
std::vector<CustomizationItemAccessConfig> ParseOverrides(const std::string& text) {
    std::vector<CustomizationItemAccessConfig> overrides;
    // Blank text has to be caught before the parser, which throws on empty input.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return overrides;
    const json list = json::parse(text);
    if (list.is_null()) return overrides;
    if (!list.is_array()) throw std::runtime_error("\"customItemsAccessOverrides\" is not a list");
    std::unordered_set<std::string> ids;
    for (const json& entry : list) {
        // The order matters: contains comes before each [] because reading a missing key of a
        // const json object is undefined.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !entry.contains("accessType") || !entry["accessType"].is_number_integer() ||
            (entry.contains("amount") && !entry["amount"].is_number_integer())) {
            engine::Log::Warning("An access override is not an access record and is skipped: {}", entry.dump());
            continue;
        }
        CustomizationItemAccessConfig record;
        record.id = entry["id"].get<std::string>();
        // The number is passed on as a long long, so a value too large for an int is judged as it
        // was written and not after being cut down.
        if (!AccessSet::TryParseAccessType(entry["accessType"].get<long long>(), record.accessType)) {
            engine::Log::Warning("The access override of \"{}\" has an unknown access type and is skipped", record.id);
            continue;
        }
        // A missing amount counts as 0. The range is checked before the cast to int: 3000000000 is
        // over the int maximum of 2147483647 and is skipped rather than wrapped.
        const long long amount = entry.value("amount", 0LL);
        if (amount < 0 || amount > std::numeric_limits<int>::max()) {
            engine::Log::Warning("The access override of \"{}\" has a price of {} and is skipped", record.id, amount);
            continue;
        }
        record.amount = static_cast<int>(amount);
        // An id is taken only once its record has passed the other checks. With amounts -1 and
        // then 50 for one id, the first is skipped without claiming the id and the second is kept.
        if (!ids.insert(record.id).second) {
            engine::Log::Warning("A second access override of \"{}\" is dropped; the first holds", record.id);
            continue;
        }
        overrides.push_back(std::move(record));
    }
    return overrides;
}

// Blank text and null give no ids. Stricter than ParseOverrides about entries: one that is not a
// string throws, and so does a value that is not an array.
std::vector<std::string> ParseIds(const std::string& text) {
    std::vector<std::string> ids;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return ids;
    const json list = json::parse(text);
    if (list.is_null()) return ids;
    for (const json& id : list.get<std::vector<json>>()) ids.push_back(id.get<std::string>());
    return ids;
}

}  // namespace

// Everything is resolved with TryResolve, so a dependency may be absent; the methods test each
// pointer before using it.
void CustomizationService::Inject(engine::Injector& in) {
    in.TryResolve(_store);
    in.TryResolve(_signalBus);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_shopsService);
    in.TryResolve(_experienceService);
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_currencyService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_appSessionService);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    std::shared_ptr<Quorbeline::View::Customization::CustomizationItemsSet> items;
    in.TryResolve(items);
    std::shared_ptr<AccessSet> access;
    in.TryResolve(access);
    std::shared_ptr<Quorbeline::View::Customization::CustomizationsChestsSetConfig> chests;
    in.TryResolve(chests);

    // Keyed by the exact config class. The strings are the keys under which worn ids are saved, so
    // changing one loses the players' saved choice for that slot.
    _typesToSaveKey = {{typeid(Generic::BodyConfig), "BODY"},   {typeid(Generic::BrowsConfig), "BROWS_PATTERN"},
                       {typeid(Generic::ChinConfig), "CHIN"},   {typeid(Generic::EyesConfig), "EYES"},
                       {typeid(Generic::HatConfig), "HAT"},     {typeid(Generic::NoseConfig), "NOSE"},
                       {typeid(Generic::TeethConfig), "TEETH"}};
    // Without a store both dictionaries stay null: choices last only for the session and no coin
    // or advert item counts as owned.
    if (_store) {
        _selectedItems = std::make_unique<Utils::Persistent::PersistentStringDictionary>(_store, PROFILE_KEY);
        _ownedItems = std::make_unique<Utils::Persistent::PersistentBoolDictionary>(_store, OWNED_ITEMS_KEY);
    }
    _defaultItemsSet = items;
    if (items) {
        _defaultProfile = items->DefaultProfile();
        // A separate set is built because RemoveIgnored later takes items out of _actualSet.
        _actualSet = Quorbeline::View::Customization::CustomizationItemsSet(items->Items(), items->DefaultProfile());
    }
    if (access) _itemsAccessSet = *access;
    if (chests) _chestsSet = *chests;
}

const std::vector<ICustomizationService::Item>& CustomizationService::ActualItemsSetConfig() const {
    return _actualSet.Items();
}

std::optional<CustomizationItemAccessConfig> CustomizationService::TryGetItemAccessById(std::string_view id) const {
    CustomizationItemAccessConfig record;
    if (!TryGetAccess(id, record)) return std::nullopt;
    return record;
}

bool CustomizationService::TryGetAccess(std::string_view id, CustomizationItemAccessConfig& record) const {
    return _itemsAccessSet.TryGetItemById(id, record);
}

// The order counts. The remote configuration supplies the chests to ignore, and their items must
// be gone before the default body is looked up. The default body must be chosen and owned before
// the profile is filled, since it is both the fallback and a possible saved choice. New-item marks
// do not exist until the last step; before it MarkWatchedItem does nothing and IsItemWatched
// answers true.
void CustomizationService::Bootstrap() {
    ParseRemoteConfig();
    RemoveIgnored();
    SetupDefaultBody();
    _currentProfile = {};
    FillProfileFromSave();
    if (_store)
        _unwatchedItemsBoolDictionary =
            std::make_unique<Utils::Persistent::PersistentBoolDictionary>(_store, UNWATCHED_ITEMS_KEY);
}

void CustomizationService::ParseRemoteConfig() {
    // Cleared first, so a missing service or an unreadable value means that no chest is ignored.
    _chestsToIgnore.clear();
    if (!_remoteConfigService) return;
    try {
        std::vector<CustomizationItemAccessConfig> overrides =
            ParseOverrides(_remoteConfigService->GetValue(OVERRIDES_KEY).StringValue());
        if (!overrides.empty()) {
            auto& records = _itemsAccessSet.Items();
            // A matching override replaces the record in place and leaves the list, so what
            // remains afterwards are new ids to append. With records a, b and overrides b, c the
            // table becomes a, the new b, c.
            for (auto& record : records) {
                const auto it = std::find_if(overrides.begin(), overrides.end(),
                                             [&record](const auto& o) { return o.id == record.id; });
                if (it == overrides.end()) continue;
                record = std::move(*it);
                overrides.erase(it);
            }
            for (auto& record : overrides) records.push_back(std::move(record));
        }
        // Shares the try with the overrides: if their text cannot be read, this line is not
        // reached. If this one throws, the overrides already applied stay.
        _chestsToIgnore = ParseIds(_remoteConfigService->GetValue(CHESTS_TO_IGNORE_KEY).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("CustomizationService: the remote customization configuration cannot be read: {}",
                           e.what());
    }
}

// Takes out each ignored chest together with the items it contains, so neither can be found by id
// afterwards. Ids that match no chest are passed over.
void CustomizationService::RemoveIgnored() {
    for (const std::string& id : _chestsToIgnore) {
        const auto& chests = _chestsSet.Chests();
        const auto it = std::find_if(chests.begin(), chests.end(), [&id](const Item& c) { return c && c->Id() == id; });
        if (it == chests.end()) continue;
        // A copy of the pointer, not a reference: RemoveChest changes the list that the iterator
        // points into, and the chest must outlive that.
        const Item chest = *it;
        if (const auto* config = dynamic_cast<const Generic::ChestConfig*>(chest.get()))
            for (const Item& item : config->ChestProfile().CreateCurrentItemsList()) _actualSet.RemoveItem(item->Id());
        _chestsSet.RemoveChest(chest);
    }
}

void CustomizationService::SetupDefaultBody() {
    std::string id = _store ? _store->GetString(DEFAULT_BODY_COLOR_KEY, DEFAULT_BODY_ID) : DEFAULT_BODY_ID;
    // The remote id is read in the first session only and then stored. Later sessions use the
    // stored id, so a changed remote value does not move an existing player to another default
    // body.
    if (_appSessionService && _appSessionService->GetSessionNumber() == 1 && _remoteConfigService) {
        id = _remoteConfigService->GetValue(REMOTE_DEFAULT_BODY_KEY).StringValue();
        if (_store) _store->SetString(DEFAULT_BODY_COLOR_KEY, id);
    }
    Item item;
    // Only a body can be the default body: any other item would leave the pet without one.
    if (_actualSet.TryGetItemById(id, item) && std::dynamic_pointer_cast<const Generic::BodyConfig>(item)) {
        // ForceUnlock makes the default body count as owned even if its access record asks for
        // coins; false keeps it from being announced as a new unlock.
        _defaultProfile.body = std::static_pointer_cast<const Generic::BodyConfig>(item);
        ForceUnlock(item, false);
        return;
    }
    engine::Log::Error("Failed to setup default body color!");
}

// Each slot starts from its default item and takes the saved one only if that passes every test.
// The try is inside the loop, so an unreadable entry costs its own slot and not the others.
void CustomizationService::FillProfileFromSave() {
    for (const CustomizationType type : kSlotTypes) {
        Item chosen = CustomizationExtensions::WornItem(_defaultProfile, type);
        try {
            const auto key = _typesToSaveKey.find(ClassOf(type));
            const std::string id =
                key != _typesToSaveKey.end() && _selectedItems ? _selectedItems->Get(key->second, "") : std::string();
            Item item;
            // The id must still exist in the trimmed set, belong to exactly this slot's class and
            // be owned. A hat id saved under the nose key is therefore ignored.
            if (!id.empty() && _actualSet.TryGetItemById(id, item) &&
                std::type_index(typeid(*item)) == ClassOf(type) && IsItemOwned(*item))
                chosen = item;
        } catch (const std::exception& e) {
            engine::Log::Error("CustomizationService: the saved item of a slot cannot be read: {}", e.what());
        }
        // A slot with neither a default nor a valid saved item stays empty.
        if (chosen) _currentProfile.Set(chosen);
    }
}

// Looks up the item's dynamic class. Null means that the item belongs to no wearable slot, as with
// a chest, and callers then do nothing.
const std::string* CustomizationService::SaveKeyOf(const ItemConfig& item) const {
    const auto it = _typesToSaveKey.find(std::type_index(typeid(item)));
    return it == _typesToSaveKey.end() ? nullptr : &it->second;
}

// Puts an item on. Every refusal comes before the first write, so false means that neither the
// save nor the marks changed and no event was fired. An item without an access record is refused
// here, although IsItemOwned counts it as owned.
bool CustomizationService::TrySelectItem(const Item& item) {
    if (!item) return false;
    CustomizationItemAccessConfig record;
    if (!TryGetAccess(item->Id(), record)) return false;
    // A free item dresses without the ownership test, so a level lock does not stop it here.
    if (record.accessType != CustomizationAccessType::Free && !IsItemOwned(*item)) return false;
    const std::string* key = SaveKeyOf(*item);
    // Set is the last test and also the first change. The choice is saved before the event is
    // fired, and dressing an item then clears its new-item mark.
    if (!key || !_currentProfile.Set(item)) return false;
    if (_selectedItems) _selectedItems->Set(*key, item->Id());
    if (_signalBus) _signalBus->Fire(InGameEvents::CustomizationItemDressedEvent{item});
    MarkWatchedItem(item->Id());
    return true;
}

// The item serves only to name the slot, which goes back to its default whether or not this very
// item is worn. With no default an empty id is saved, which FillProfileFromSave reads as no
// choice.
void CustomizationService::RemoveItem(const Item& item) {
    if (!item) return;
    const std::string* key = SaveKeyOf(*item);
    if (!key) return;
    const CustomizationType type = CustomizationExtensions::GetCustomizationTypeByType(item.get());
    CustomizationExtensions::CopySlot(_currentProfile, _defaultProfile, type);
    const Item fallback = CustomizationExtensions::WornItem(_defaultProfile, type);
    if (_selectedItems) _selectedItems->Set(*key, fallback ? fallback->Id() : std::string());
}

// Compares pointers, so an empty slot whose default is also empty counts as default. The two types
// without a slot of their own answer false.
bool CustomizationService::IsDefaultItemSetForType(CustomizationType type) const {
    if (type == CustomizationType::BodyPattern || type == CustomizationType::Stickers) return false;
    return CustomizationExtensions::WornItem(_currentProfile, type) ==
           CustomizationExtensions::WornItem(_defaultProfile, type);
}

// The set changes a record by position, so the id is first turned into an index; an unknown id is
// logged and changes nothing.
void CustomizationService::ChangeItemAccessType(const std::string& id, CustomizationAccessType newAccessType) {
    const auto& records = _itemsAccessSet.Items();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].id == id) {
            _itemsAccessSet.ChangeAccessType(static_cast<int>(i), newAccessType);
            return;
        }
    engine::Log::Error("Unable to find item!");
}

engine::Task<bool> CustomizationService::TryUnlockItem(Item item) {
    if (!item) co_return false;
    int level = 0;
    // Tested before ownership and payment: an item that is a level reward is never paid for here.
    // The level map opens at its level and the answer is false.
    if (IsItemLockedByLevel(item.get(), level)) {
        using UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen;
        if (_screensNavigator)
            _screensNavigator->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(level));
        else
            engine::Log::Error("CustomizationService: no screens navigator to open the level map on");
        co_return false;
    }
    // Owned already (free, premium, without a record, or paid): nothing to pay again.
    if (IsItemOwned(*item)) co_return true;
    // A second request while a payment is running waits for that one, so the player is charged
    // once. The task is copied out of the map because the entry is erased when the payment ends,
    // while this caller may still be waiting.
    if (const auto running = _payments.find(item->Id()); running != _payments.end()) {
        auto payment = running->second;
        co_return co_await payment;
    }
    CustomizationItemAccessConfig record;
    // Items without a record have already left as owned; the call is needed for the access type
    // and the price.
    if (!TryGetAccess(item->Id(), record)) co_return true;
    if (record.accessType != CustomizationAccessType::Coins && record.accessType != CustomizationAccessType::Ads)
        co_return true;
    // Shared so that several callers can await one result. A payment that ended at once has
    // already run its cleanup, so storing it now would leave an entry nobody erases, and every
    // later press would get that old result.
    auto payment = Pay(item, record.accessType, record.amount).Share();
    if (!payment.IsCompleted()) _payments.emplace(item->Id(), payment);
    co_return co_await payment;
}

engine::Task<bool> CustomizationService::Pay(Item item, CustomizationAccessType accessType, int amount) {
    // The entry goes whatever the payment's end, so a later press can pay again after a failure.
    struct Done {
        CustomizationService* self;
        std::string id;
        // Runs on return and on an exception alike. Erasing an id that was never stored does
        // nothing, which covers a payment that ended before TryUnlockItem could store it.
        ~Done() { self->_payments.erase(id); }
    } done{this, item->Id()};
    if (!_shopsService) throw std::logic_error("CustomizationService: no shops service to pay with");
    ShopPrice price;
    price.type = accessType == CustomizationAccessType::Coins ? ShopPrice::Type::Coins : ShopPrice::Type::Ads;
    // An advert price carries 0 whatever amount the record holds.
    price.amount = accessType == CustomizationAccessType::Coins ? amount : 0;
    const bool paid = co_await _shopsService->TryPayThePrice(price, PLACEMENT);
    if (paid && _signalBus) _signalBus->Fire(InGameEvents::NewCustomizationUnlockedEvent{item});
    StorePaymentOutcome(*item, paid);
    co_return paid;
}

// Records how a payment ended: success stores true, and failure stores false unless the item is
// owned already.
void CustomizationService::StorePaymentOutcome(const ItemConfig& item, bool paid) {
    if (!_ownedItems) return;
    // A payment that failed takes nothing back: an item the player has stays theirs.
    if (!paid && _ownedItems->Get(item.Id(), false)) return;
    _ownedItems->Set(item.Id(), paid);
}

// Decides in order. An item rewarded at level 5 is not owned at level 4, whatever is stored, and
// without an experience service it counts as unreached. From level 5 on the access record decides:
// no record, Free and Premium are owned, while Coins and Ads need the stored mark.
bool CustomizationService::IsItemOwned(const ItemConfig& item) const {
    int level = 0;
    if (IsItemLockedByLevel(&item, level) && (!_experienceService || _experienceService->Level() < level))
        return false;
    CustomizationItemAccessConfig record;
    if (!TryGetAccess(item.Id(), record)) return true;
    if (record.accessType == CustomizationAccessType::Free || record.accessType == CustomizationAccessType::Premium)
        return true;
    return _ownedItems && _ownedItems->Get(item.Id(), false);
}

// Tells whether the item is a level reward and of which level; the player's own level is not
// considered, so callers compare it themselves. When the answer is false, level is 0.
bool CustomizationService::IsItemLockedByLevel(const ItemConfig* item, int& level) const {
    level = 0;
    if (!item || !_levelsRewardsService) return false;
    using Game::Progression::LevelRewards::CustomizationLevelReward;
    const auto& rewards = _levelsRewardsService->Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i)
        for (const auto* list : {&rewards[i].freeRewards, &rewards[i].premiumRewards})
            for (const auto& reward : *list)
                if (const auto* customization = dynamic_cast<const CustomizationLevelReward*>(reward.get());
                    customization && customization->itemId == item->Id()) {
                    // Rewards are indexed from 0 and levels from 1, so an item found at index 4
                    // belongs to level 5. The search stops at the lowest level that lists it.
                    level = static_cast<int>(i) + 1;
                    return true;
                }
    return false;
}

// A mark has three states: no entry for an item never marked, false for new, true for looked at.
// Only a stored false counts as unwatched.
bool CustomizationService::IsUnwatched(const Item& item) const {
    return _unwatchedItemsBoolDictionary && _unwatchedItemsBoolDictionary->Has(item->Id()) &&
           !_unwatchedItemsBoolDictionary->Get(item->Id(), true);
}

std::vector<ICustomizationService::Item> CustomizationService::GetUnwatchedItemsForCustomizationType(
    CustomizationType type) const {
    std::vector<Item> unwatched;
    for (const Item& item : CustomizationExtensions::GetConfigsByCustomizationType(_actualSet, type))
        if (IsUnwatched(item)) unwatched.push_back(item);
    return unwatched;
}

// Writes only when there is no entry, so an item once looked at does not become new again.
void CustomizationService::MarkUnwatchedItem(const std::string& name) {
    if (_unwatchedItemsBoolDictionary && !_unwatchedItemsBoolDictionary->Has(name))
        _unwatchedItemsBoolDictionary->Set(name, false);
}

// Creates the entry even for an item never marked as new, so a later MarkUnwatchedItem has no
// effect on it.
void CustomizationService::MarkWatchedItem(const std::string& name) {
    if (_unwatchedItemsBoolDictionary) _unwatchedItemsBoolDictionary->Set(name, true);
}

bool CustomizationService::IsItemWatched(std::string_view id) const {
    return !_unwatchedItemsBoolDictionary || _unwatchedItemsBoolDictionary->Get(id, true);
}

// Tells whether the item could be obtained now, not whether it is still needed: Free and Premium
// answer true. Level rewards and items without a record answer false. Coins need a balance of at
// least the price, so 50 buys an item of 50.
bool CustomizationService::CanBeBought(const ItemConfig& item, bool excludeAds) const {
    CustomizationItemAccessConfig record;
    if (!TryGetAccess(item.Id(), record)) return false;
    if (excludeAds && record.accessType == CustomizationAccessType::Ads) return false;
    int level = 0;
    if (IsItemLockedByLevel(&item, level)) return false;
    switch (record.accessType) {
        case CustomizationAccessType::Free:
        case CustomizationAccessType::Ads:
        case CustomizationAccessType::Premium: return true;
        case CustomizationAccessType::Coins: return _currencyService && record.amount <= _currencyService->Balance();
    }
    engine::Log::Error("Unknown access type!");
    return false;
}

// With adverts excluded, and Free and Premium owned once no level is involved, what is left are
// unowned coin items within the balance.
bool CustomizationService::IsBuyableAndNotOwned(const Item& item) const {
    return CanBeBought(*item, true) && !IsItemOwned(*item);
}

// Lights for a new item or an affordable unowned one. Adverts alone do not light it, since they
// would keep it on until watched.
bool CustomizationService::ShouldShowBadgeForType(CustomizationType type) const {
    if (!GetUnwatchedItemsForCustomizationType(type).empty()) return true;
    for (const Item& item : CustomizationExtensions::GetConfigsByCustomizationType(_actualSet, type))
        if (IsBuyableAndNotOwned(item)) return true;
    return false;
}

// Offers any item for one advert, without the level and access tests of TryUnlockItem. Success is
// reported to analytics and not through the unlock event that Pay fires. IsItemOwned still applies
// its level test afterwards.
engine::Task<bool> CustomizationService::ForceUnlockWithAd(Item item) {
    if (!item) co_return false;
    if (!_shopsService) throw std::logic_error("CustomizationService: no shops service to show the ad with");
    ShopPrice price;
    price.type = ShopPrice::Type::Ads;
    const bool paid = co_await _shopsService->TryPayThePrice(price, PLACEMENT);
    StorePaymentOutcome(*item, paid);
    if (paid && _analyticsService)
        _analyticsService->TrackEvent("customization", "unlocked_premium_with_ad",
                                      nlohmann::ordered_json{{"item", item->ShortName()}});
    co_return paid;
}

// The flag decides only whether the unlock is announced; ownership is stored either way, given a
// store.
void CustomizationService::ForceUnlock(const Item& item, bool isNewItem) {
    if (!item) return;
    if (isNewItem && _signalBus) _signalBus->Fire(InGameEvents::NewCustomizationUnlockedEvent{item});
    if (_ownedItems) _ownedItems->Set(item->Id(), true);
}

// Picks a random new item if there is one. Otherwise, unless only new items are wanted, it picks a
// random affordable unowned one. Null means that there is nothing to suggest.
ICustomizationService::Item CustomizationService::GetPriorItem(bool unwatchedOnly) const {
    std::vector<Item> unwatched;
    for (const Item& item : _actualSet.Items())
        if (IsUnwatched(item)) unwatched.push_back(item);
    if (unwatched.empty() && !unwatchedOnly) {
        std::vector<Item> buyable;
        for (const Item& item : _actualSet.Items())
            if (IsBuyableAndNotOwned(item)) buyable.push_back(item);
        // An empty list must leave before the draw, which would have no valid index to return.
        if (buyable.empty()) return nullptr;
        return buyable[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(buyable.size())))];
    }
    if (unwatched.empty()) return nullptr;
    return unwatched[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(unwatched.size())))];
}

}  // namespace Game::Services::Customization
