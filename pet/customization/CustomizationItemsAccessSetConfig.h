#pragma once
// How each customization item is unlocked, read from assets/customization/ItemsAccess.json: one record per
// item id. The customization service keeps its own copy, which the remote overrides change.
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/CustomizationItemAccessConfig.h"
#include "pet/customization/CustomizationItemsSet.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationItemsAccessSetConfig {
public:
    using Record = Game::Services::Customization::CustomizationItemAccessConfig;
    using AccessType = Game::Services::Customization::CustomizationAccessType;
    static constexpr std::string_view kAssetPath = "customization/ItemsAccess.json";

    CustomizationItemsAccessSetConfig() = default;
    explicit CustomizationItemsAccessSetConfig(std::vector<Record> items) : _items(std::move(items)) {}

    // Throws (std::runtime_error) naming the record at fault: an id the item set does not know or lists
    // twice, an unknown access type, a negative price.
    static CustomizationItemsAccessSetConfig Load(const std::filesystem::path& assetsDir,
                                                  const CustomizationItemsSet& items);
    static CustomizationItemsAccessSetConfig FromJson(const nlohmann::json& data, const CustomizationItemsSet& items);

    const std::vector<Record>& Items() const { return _items; }
    std::vector<Record>& Items() { return _items; }
    // Looks through the current records, so appended records and changed types are seen at once; of a
    // repeated id the first record answers.
    bool TryGetItemById(std::string_view id, Record& item) const;
    // The record at that position takes the new type and keeps its id and price; a position outside the
    // list changes nothing.
    void ChangeAccessType(int itemIndex, AccessType newAccessType);
    bool NoDuplicates() const;

    // An access type by its number, as stored and sent remotely; false for a number of no type.
    static bool TryParseAccessType(long long number, AccessType& type);

private:
    std::vector<Record> _items;
};

// Authoring: a Free record, logged, for every item of the set that has none.
void FillFromConfig(CustomizationItemsAccessSetConfig& access, const CustomizationItemsSet& items);
// Authoring: every record becomes Free at no price, in place and in order.
void SetAllFree(CustomizationItemsAccessSetConfig& access);

}  // namespace Game::Quorbeline::View::Customization
