/*
 * Reads the access records from JSON, checks them against the item set and offers lookups and
 * edits on the resulting list. Load opens and parses the file, then FromJson checks record by
 * record and gives up at the first bad one, so a caller gets a complete list or an exception. The
 * item set must therefore be loaded first. Later edits through Items() or ChangeAccessType are not
 * checked again.
 */
#include "pet/customization/CustomizationItemsAccessSetConfig.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace Game::Quorbeline::View::Customization {

namespace {

using nlohmann::json;

// The position is the number of the access type, since ReadAccessType casts the index: "Coins" and
// 2 mean the same. Keep the order in step with the enum.
constexpr const char* kAccessNames[] = {"Free", "Ads", "Coins", "Premium"};

CustomizationItemsAccessSetConfig::AccessType ReadAccessType(const json& value) {
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        for (int i = 0; i < 4; ++i)
            if (name == kAccessNames[i]) return static_cast<CustomizationItemsAccessSetConfig::AccessType>(i);
        throw std::runtime_error("unknown access type \"" + name + "\"");
    }
    CustomizationItemsAccessSetConfig::AccessType type{};
    // The integer test comes first because get<long long> would cut 2.5 down to 2 and accept it.
    if (!value.is_number_integer() || !CustomizationItemsAccessSetConfig::TryParseAccessType(value.get<long long>(), type))
        throw std::runtime_error("unknown access type " + value.dump());
    return type;
}

}  // namespace

CustomizationItemsAccessSetConfig CustomizationItemsAccessSetConfig::Load(const std::filesystem::path& assetsDir,
                                                                          const CustomizationItemsSet& items) {
    const auto path = assetsDir / std::string(kAssetPath);
    std::ifstream in(path);
    // Thrown outside the try block, so the path is not put in front of the message twice.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return FromJson(json::parse(in), items);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

CustomizationItemsAccessSetConfig CustomizationItemsAccessSetConfig::FromJson(const json& data,
                                                                              const CustomizationItemsSet& items) {
    CustomizationItemsAccessSetConfig set;
    std::unordered_set<std::string> seen;
    for (const auto& j : data.at("items")) {
        // Read ahead of the checks so that the error can name the record; "?" stands for an entry
        // that is no object or has no id.
        const std::string id = j.is_object() ? j.value("id", std::string("?")) : std::string("?");
        try {
            Record record;
            record.id = j.at("id").get<std::string>();
            record.accessType = ReadAccessType(j.at("accessType"));
            // A missing amount counts as 0.
            record.amount = j.value("amount", 0);
            if (record.amount < 0) throw std::runtime_error("a negative price");
            if (!items.Find(record.id)) throw std::runtime_error("no such item");
            // insert reports false for an id already seen, so the second record is refused instead
            // of being hidden behind the first.
            if (!seen.insert(record.id).second) throw std::runtime_error("a second record");
            set._items.push_back(std::move(record));
        } catch (const std::exception& e) {
            throw std::runtime_error("access record \"" + id + "\": " + e.what());
        }
    }
    return set;
}

// Copies the record out; on false the caller's item stays as it was.
bool CustomizationItemsAccessSetConfig::TryGetItemById(std::string_view id, Record& item) const {
    for (const Record& record : _items)
        if (record.id == id) {
            item = record;
            return true;
        }
    return false;
}

void CustomizationItemsAccessSetConfig::ChangeAccessType(int itemIndex, AccessType newAccessType) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_items.size())) return;
    _items[static_cast<std::size_t>(itemIndex)].accessType = newAccessType;
}

// FromJson refuses repeats already, so this matters for lists given to the constructor or changed
// through Items().
bool CustomizationItemsAccessSetConfig::NoDuplicates() const {
    std::unordered_set<std::string_view> seen;
    for (const Record& record : _items)
        if (!seen.insert(record.id).second) return false;
    return true;
}

// Takes the wide type so that the range is checked before any narrowing: 4294967296 cut to 32 bits
// would be 0 and pass as the first type. Premium has to stay the highest value.
bool CustomizationItemsAccessSetConfig::TryParseAccessType(long long number, AccessType& type) {
    if (number < 0 || number > static_cast<long long>(AccessType::Premium)) return false;
    type = static_cast<AccessType>(number);
    return true;
}

void FillFromConfig(CustomizationItemsAccessSetConfig& access, const CustomizationItemsSet& items) {
    for (const auto& item : items.Items()) {
        CustomizationItemsAccessSetConfig::Record record;
        // The lookup sees records appended in this same loop, so an id that the set lists twice
        // still gets a single record.
        if (access.TryGetItemById(item->Id(), record)) continue;
        access.Items().push_back({item->Id(), CustomizationItemsAccessSetConfig::AccessType::Free, 0});
        engine::Log::Info("Added access config for: {}", item->Id());
    }
}

void SetAllFree(CustomizationItemsAccessSetConfig& access) {
    // The new record, with its copy of the id, is complete before the assignment starts, so
    // reading record.id here is sound.
    for (auto& record : access.Items()) record = {record.id, CustomizationItemsAccessSetConfig::AccessType::Free, 0};
}

}  // namespace Game::Quorbeline::View::Customization
