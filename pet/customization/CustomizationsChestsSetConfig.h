#pragma once
// The chests, read from assets/customization/Chests.json: each a ChestConfig whose profile holds the items it
// stands for, items of the item set, one per slot.
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/platform/ILocalization.h"
#include "pet/customization/CustomizationItemsSet.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationsChestsSetConfig {
public:
    using Item = CustomizationItemsSet::Item;
    static constexpr std::string_view kAssetPath = "customization/Chests.json";

    CustomizationsChestsSetConfig() = default;
    explicit CustomizationsChestsSetConfig(std::vector<Item> chests) : _chests(std::move(chests)) {}

    // Throws (std::runtime_error) naming the chest at fault: a repeated id, an item the set does not know, an
    // item of no slot or a second item for a slot, a chest of nothing. The catalog, when given, gets the icons.
    static CustomizationsChestsSetConfig Load(const std::filesystem::path& assetsDir, const CustomizationItemsSet& items,
                                              std::shared_ptr<const engine::ILocalization> localization,
                                              engine::AssetCatalog* catalog);
    static CustomizationsChestsSetConfig FromJson(const nlohmann::json& data, const CustomizationItemsSet& items,
                                                  std::shared_ptr<const engine::ILocalization> localization,
                                                  engine::AssetCatalog* catalog);

    // Every entry is a Generic::ChestConfig.
    const std::vector<Item>& Chests() const { return _chests; }
    // Takes the chest out of the list; false when it is not there.
    bool RemoveChest(const Item& chest);

private:
    std::vector<Item> _chests;
};

}  // namespace Game::Quorbeline::View::Customization
