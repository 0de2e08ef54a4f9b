#pragma once
// Every customization item, read from assets/customization/Items.json: bodies and eyes as materials, the
// rest as object templates registered with the asset catalog under "customization/<id>[/<part>]", and the
// profile every player starts with.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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

    const std::vector<Item>& Items() const { return _items; }
    Item Find(std::string_view id) const;
    const CustomizationProfile& DefaultProfile() const { return _defaultProfile; }

private:
    std::vector<Item> _items;
    CustomizationProfile _defaultProfile;
};

}  // namespace Game::Quorbeline::View::Customization
