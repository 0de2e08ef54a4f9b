/*
 * Bootstrap reads three remote values into ordered tables, and each getter passes its own table
 * and cache to the shared Lookup. Reading is strict: a wrong shape, an unknown class name or a
 * wrong item kind throws, and Bootstrap logs it. Lookups do not throw for an unknown item or an
 * unread table but answer Common, so they may be called before Bootstrap.
 */
#include "pet/rarity/RarityService.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Services::Rarity {
namespace {

constexpr std::array<std::pair<std::string_view, RarityType>, 4> kNames = {{
    {"Common", RarityType::Common},
    {"Uncommon", RarityType::Uncommon},
    {"Rare", RarityType::Rare},
    {"Legendary", RarityType::Legendary},
}};

RarityType RarityNamed(const std::string& name) {
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    throw std::runtime_error("unknown rarity class \"" + name + "\"");
}

template <class Id>
Id ReadId(const nlohmann::ordered_json& json) {
    if constexpr (std::is_same_v<Id, std::string>) {
        return json.get<std::string>();
    } else {
        // Checked first because get<int> would quietly cut a fraction, turning 2.7 into 2. The
        // number is not compared with the enumerators.
        if (!json.is_number_integer()) throw std::runtime_error("an item kind is a number, not " + json.dump());
        return static_cast<Id>(json.get<int>());
    }
}

// The value may come as the object itself or as its text; member order is the text's either way.
template <class Id>
RarityService::Table<Id> ReadTable(const TirvelSdk::ParameterVariant& value) {
    // A copy, so that text can be replaced by its parsed form on the next line.
    nlohmann::ordered_json json = value.Value;
    if (json.is_string()) json = nlohmann::ordered_json::parse(json.get<std::string>());
    if (!json.is_object()) throw std::runtime_error("a rarity table is a JSON object, not " + json.dump());
    RarityService::Table<Id> table;
    // Classes are appended in the order met and never sorted: {"Rare": [3], "Common": [3]} puts
    // Rare first, and Lookup then answers Rare for item 3.
    for (const auto& [name, items] : json.items()) {
        if (!items.is_array()) throw std::runtime_error("the items of \"" + name + "\" are not a list");
        std::vector<Id> ids;
        for (const auto& item : items) ids.push_back(ReadId<Id>(item));
        table.emplace_back(RarityNamed(name), std::move(ids));
    }
    return table;
}

}  // namespace

void RarityService::Inject(engine::Injector& in) { in.Resolve(_remoteConfigService); }

void RarityService::Bootstrap() {
    // Moved on before each read, so the log names the table that failed. A table is assigned only
    // after it was read completely, so a failure never leaves half of one.
    const char* key = "customizationItemsRarity";
    try {
        _customizationRarityData = ReadTable<std::string>(_remoteConfigService->GetValue(key));
        key = "foodItemsRarity";
        _foodRarityData = ReadTable<FoodType>(_remoteConfigService->GetValue(key));
        key = "soapItemsRarity";
        _soapRarityData = ReadTable<SoapType>(_remoteConfigService->GetValue(key));
    } catch (const std::exception& e) {
        engine::Log::Error("Remote \"{}\" cannot be read as a rarity table; it and the tables after it answer "
                           "Common: {}",
                           key, e.what());
    }
}

template <class Id, class Cache>
RarityType RarityService::Lookup(const std::optional<Table<Id>>& table, Cache& cache, const Id& id) {
    // The cache is asked before the table, so an answer once found stays the same even if the
    // table is read again.
    if (const auto it = cache.find(id); it != cache.end()) return it->second;
    if (!table) return RarityType::Common;
    for (const auto& [rarity, ids] : *table) {
        // A linear search through the class's items; the cache spares repeated lookups of a found
        // item this walk.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            cache.emplace(id, rarity);
            return rarity;
        }
    }
    // Not cached, unlike a Common that the table lists, so an unlisted item is searched for again
    // on each call.
    return RarityType::Common;
}

RarityType RarityService::GetCustomizationRarity(const std::string& id) {
    return Lookup(_customizationRarityData, _customizationRarityCache, id);
}

RarityType RarityService::GetFoodRarity(FoodType id) { return Lookup(_foodRarityData, _foodRarityCache, id); }

RarityType RarityService::GetSoapRarity(SoapType id) { return Lookup(_soapRarityData, _soapRarityCache, id); }

}  // namespace Game::Services::Rarity
