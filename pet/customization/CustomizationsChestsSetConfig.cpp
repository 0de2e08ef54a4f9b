/*
 * Builds the chest list all or nothing: the first bad entry throws, and no partial set comes back.
 * Load opens the file under the assets directory and passes the parsed JSON to FromJson, which
 * looks up every listed item id in the item set and fills a fresh profile per chest. Each level
 * adds its own context to an error, so a message from Load runs from file path to chest to cause.
 */
#include "pet/customization/CustomizationsChestsSetConfig.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "pet/customization/configs/generic/ChestConfig.h"

namespace Game::Quorbeline::View::Customization {

using nlohmann::json;

CustomizationsChestsSetConfig CustomizationsChestsSetConfig::Load(
    const std::filesystem::path& assetsDir, const CustomizationItemsSet& items,
    std::shared_ptr<const engine::ILocalization> localization, engine::AssetCatalog* catalog) {
    const auto path = assetsDir / std::string(kAssetPath);
    std::ifstream in(path);
    // Thrown outside the try, so the path appears once in the message; errors from parsing or from
    // FromJson get it as a prefix below.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return FromJson(json::parse(in), items, std::move(localization), catalog);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

CustomizationsChestsSetConfig CustomizationsChestsSetConfig::FromJson(
    const json& data, const CustomizationItemsSet& items, std::shared_ptr<const engine::ILocalization> localization,
    engine::AssetCatalog* catalog) {
    CustomizationsChestsSetConfig set;
    std::unordered_set<std::string> ids;
    for (const auto& j : data.at("chests")) {
        // Read before the try so the handler can name the chest; an entry that is no object, or
        // has no id, goes by "?".
        const std::string name = j.is_object() ? j.value("id", std::string("?")) : std::string("?");
        try {
            const std::string id = j.at("id").get<std::string>();
            if (!ids.insert(id).second) throw std::runtime_error("the id is used twice");
            if (items.Find(id)) throw std::runtime_error("the id is an item's");
            CustomizationProfile profile;
            for (const auto& entry : j.at("items")) {
                const std::string itemId = entry.get<std::string>();
                const auto item = items.Find(itemId);
                if (!item) throw std::runtime_error("no item \"" + itemId + "\"");
                // Set reports only whether the item has a slot, so the count shows a clash: a
                // first hat takes it from 0 to 1, a second hat leaves it at 1 and throws.
                const std::size_t filled = profile.CreateCurrentItemsList().size();
                if (!profile.Set(item)) throw std::runtime_error("\"" + itemId + "\" is worn in no slot");
                if (profile.CreateCurrentItemsList().size() == filled)
                    throw std::runtime_error("\"" + itemId + "\" takes a slot already filled");
            }
            if (profile.CreateCurrentItemsList().empty()) throw std::runtime_error("a chest of nothing");
            auto chest = std::make_shared<Configs::Generic::ChestConfig>(
                id, CustomizationItemsSet::ReadNames(id, j), CustomizationItemsSet::ReadIcon(id, j, catalog),
                localization);
            chest->SetChestProfile(std::move(profile));
            set._chests.push_back(std::move(chest));
        } catch (const std::exception& e) {
            throw std::runtime_error("chest \"" + name + "\": " + e.what());
        }
    }
    return set;
}

bool CustomizationsChestsSetConfig::RemoveChest(const Item& chest) {
    // Erases the first match only; the chests after it move up and keep their order.
    const auto it = std::find(_chests.begin(), _chests.end(), chest);
    if (it == _chests.end()) return false;
    _chests.erase(it);
    return true;
}

}  // namespace Game::Quorbeline::View::Customization
