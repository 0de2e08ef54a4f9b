#pragma once
// Every customization item, read from assets/customization/Items.json: bodies and eyes as materials, the
// rest as object templates registered with the asset catalog under "customization/<id>[/<part>]", and the
// profile every player starts with.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/platform/ILocalization.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationItemsSet {
public:
    static constexpr std::string_view kAssetPath = "customization/Items.json";
    using Item = std::shared_ptr<const Configs::BaseCustomizationItemConfig>;

    // Throws (std::runtime_error, nlohmann::json::exception) naming the item at fault. The catalog, when
    // given, gets every item's templates.
    static std::shared_ptr<CustomizationItemsSet> Load(const std::filesystem::path& assetsDir,
                                                       std::shared_ptr<const engine::ILocalization> localization,
                                                       engine::AssetCatalog* catalog);
    static std::shared_ptr<CustomizationItemsSet> FromJson(const nlohmann::json& data,
                                                           const std::filesystem::path& assetsDir,
                                                           std::shared_ptr<const engine::ILocalization> localization,
                                                           engine::AssetCatalog* catalog);

    CustomizationItemsSet() = default;
    CustomizationItemsSet(std::vector<Item> items, CustomizationProfile defaultProfile)
        : _items(std::move(items)), _defaultProfile(std::move(defaultProfile)) {}

    // An entry's names ("name", "shortName", "prefix"; the keys "customization.<id>.full" and ".short") and
    // its icon: a colour emoji (its code point in hex, "icon") until icons are drawn, generated on first load
    // at "customization/icons/<id>"; none without "icon".
    static Configs::BaseCustomizationItemConfig::Names ReadNames(const std::string& id, const nlohmann::json& entry);
    static std::shared_ptr<Configs::BaseCustomizationItemConfig::SpriteReference> ReadIcon(
        const std::string& id, const nlohmann::json& entry, engine::AssetCatalog* catalog);

    const std::vector<Item>& Items() const { return _items; }
    // The first item with that id, by a walk of the current list.
    Item Find(std::string_view id) const;
    const CustomizationProfile& DefaultProfile() const { return _defaultProfile; }

    // By a map built on the first call and never rebuilt: an item removed afterwards stays findable, so
    // removals belong before the first lookup. Of a repeated id the first item is found.
    bool TryGetItemById(std::string_view id, Item& item) const;
    // The items of class T in list order, listed on the first call for T and kept.
    template <class T>
    const std::vector<Item>& GetItemsByType() const {
        auto [it, added] = _itemsByTypesMap.try_emplace(std::type_index(typeid(T)));
        if (added)
            for (const Item& item : _items)
                if (dynamic_cast<const T*>(item.get())) it->second.push_back(item);
        return it->second;
    }
    bool NoDuplicates() const;
    // Takes the first item with that id out of the list; false when there is none.
    bool RemoveItem(std::string_view id);

private:
    std::vector<Item> _items;
    CustomizationProfile _defaultProfile;
    mutable std::unordered_map<std::string, Item> _itemsByIdsMap;
    mutable bool _itemsByIdsMapBuilt = false;
    mutable std::unordered_map<std::type_index, std::vector<Item>> _itemsByTypesMap;
};

}  // namespace Game::Quorbeline::View::Customization
