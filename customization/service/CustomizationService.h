#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"

namespace Game::Services::Customization {

// Nothing is bought or dressed yet, so the player wears the items every player starts with and owns those
// and the items given as rewards. The owned and new marks are kept where the full service keeps them, so a
// rewarded item stays the player's.
class CustomizationService final : public ICustomizationService {
public:
    static constexpr const char* OWNED_ITEMS_KEY = "CUSTOMIZATION_OWNED_ITEMS";
    static constexpr const char* UNWATCHED_ITEMS_KEY = "UnwatchedCustomizationItems";

    void Inject(engine::Injector& in) {
        in.TryResolve(_items);
        in.TryResolve(_signalBus);
        std::shared_ptr<engine::KeyValueStore> store;
        in.TryResolve(store);
        if (store) {
            _ownedItems =
                std::make_unique<Utils::Persistent::PersistentBoolDictionary>(store, OWNED_ITEMS_KEY);
            _unwatchedItems =
                std::make_unique<Utils::Persistent::PersistentBoolDictionary>(store, UNWATCHED_ITEMS_KEY);
        }
    }

    const std::vector<Item>& ActualItemsSetConfig() const override {
        return _items ? _items->Items() : ICustomizationService::ActualItemsSetConfig();
    }

    void Bootstrap() override {}
    Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const override {
        return DefualtProfile();
    }
    Quorbeline::View::Customization::CustomizationProfile DefualtProfile() const override {
        return _items ? _items->DefaultProfile() : Quorbeline::View::Customization::CustomizationProfile{};
    }
    bool ShouldShowBadgeForType(CustomizationType) const override { return false; }
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool) const override {
        return nullptr;
    }

    bool IsItemOwned(
        const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item) const override {
        for (const auto& worn : DefualtProfile().CreateCurrentItemsList())
            if (worn && worn->Id() == item.Id()) return true;
        return _ownedItems && _ownedItems->Get(item.Id(), false);
    }
    // Whether the item has been looked at; an item without a mark counts as looked at.
    bool IsItemWatched(std::string_view id) const {
        return !_unwatchedItems || _unwatchedItems->Get(id, true);
    }
    void MarkUnwatchedItem(const std::string& id) override {
        if (_unwatchedItems && !_unwatchedItems->Has(id)) _unwatchedItems->Set(id, false);
    }
    void ForceUnlock(const Item& item, bool isNewItem) override {
        if (!item) return;
        if (isNewItem && _signalBus) _signalBus->Fire(InGameEvents::NewCustomizationUnlockedEvent{item});
        if (_ownedItems) _ownedItems->Set(item->Id(), true);
    }

private:
    std::shared_ptr<Quorbeline::View::Customization::CustomizationItemsSet> _items;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> _ownedItems;
    std::unique_ptr<Utils::Persistent::PersistentBoolDictionary> _unwatchedItems;
};

}  // namespace Game::Services::Customization
