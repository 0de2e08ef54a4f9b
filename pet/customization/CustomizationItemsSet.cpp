/*
 * Builds the list of wearable items and the starting profile from JSON. Each entry passes through
 * Reader, which picks the config class by "type", reads materials or makes object templates, and
 * registers templates and icons with the catalog if there is one. The items are read before the
 * default profile, because the profile names them by id. The id map and the type lists are filled
 * on first use from the list as it then is, so changes to the list belong before those lookups.
 */
#include "pet/customization/CustomizationItemsSet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_set>

#include "engine/ui/UiSprites.h"
#include "pet/art/PropMaterial.h"
#include "pet/customization/CustomizationItemArt.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "contracts/pet/customization/configs/generic/BrowsConfig.h"
#include "contracts/pet/customization/configs/generic/ChinConfig.h"
#include "contracts/pet/customization/configs/generic/EyesConfig.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "contracts/pet/customization/configs/generic/NoseConfig.h"
#include "contracts/pet/customization/configs/generic/TeethConfig.h"

namespace Game::Quorbeline::View::Customization {

namespace {

namespace Generic = Configs::Generic;
using Configs::BaseCustomizationItemConfig;
using nlohmann::json;

constexpr int kIconPixels = 128;

// What every entry needs while it is read. assetsDir is only a reference, so a Reader must not
// outlive the call that made it; a null catalog means that nothing is registered while entries are
// still checked.
struct Reader {
    const std::filesystem::path& assetsDir;
    std::shared_ptr<const engine::ILocalization> localization;
    engine::AssetCatalog* catalog;

    BaseCustomizationItemConfig::Names Names(const std::string& id, const json& j) const {
        return CustomizationItemsSet::ReadNames(id, j);
    }

    // A template of the item's shape, registered at "customization/<id>[/<part>]"; none for a missing part.
    std::shared_ptr<Generic::PrefabReference> Template(const std::string& id, const json& j,
                                                       const std::string& part = {}) const {
        // The part name doubles as the JSON key. For id "b", part "left" reads the key "left" and
        // registers "customization/b/left"; with no part it reads "shape" and registers
        // "customization/b".
        const std::string key = part.empty() ? "shape" : part;
        if (!j.contains(key)) return nullptr;
        const std::string shape = j.at(key).get<std::string>();
        // Built even without a catalog, because a null mesh is how an unknown shape is noticed.
        auto mesh = CustomizationItemArt::Mesh(shape);
        if (!mesh) throw std::runtime_error("no shape \"" + shape + "\"");
        const int count = CustomizationItemArt::MaterialsCount(shape);
        const json& list = j.at("materials");
        // Surplus materials are allowed and ignored. Both parts of a pair read the same list from
        // its start, so it must be long enough for the more demanding of the two.
        if (!list.is_array() || static_cast<int>(list.size()) < count)
            throw std::runtime_error("the shape \"" + shape + "\" needs " + std::to_string(count) + " materials");
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (int i = 0; i < count; ++i) materials.push_back(Art::PropMaterial::Read(list.at(static_cast<size_t>(i)), assetsDir));
        const std::string address = "customization/" + id + (part.empty() ? "" : "/" + part);
        if (catalog) catalog->RegisterPrefab(address, CustomizationItemArt::Template(id, mesh, std::move(materials)));
        // The reference carries just the address; the prefab itself is found through the catalog.
        return std::make_shared<Generic::PrefabReference>(address);
    }

    std::shared_ptr<BaseCustomizationItemConfig::SpriteReference> Icon(const std::string& id, const json& j) const {
        return CustomizationItemsSet::ReadIcon(id, j, catalog);
    }

    // T must be constructible from id, names, icon and localization, in that order. The result is
    // still mutable, so that Read can add the parts special to the type before handing it out as
    // const.
    template <class T>
    std::shared_ptr<T> Make(const std::string& id, const json& j) const {
        return std::make_shared<T>(id, Names(id, j), Icon(id, j), localization);
    }

    // Bodies and eyes must have their material keys, as at() throws without them. For the other
    // types a missing shape key gives a null reference and no error.
    std::shared_ptr<const BaseCustomizationItemConfig> Read(const json& j) const {
        const std::string id = j.at("id").get<std::string>();
        const std::string type = j.at("type").get<std::string>();
        if (type == "Body") {
            auto item = Make<Generic::BodyConfig>(id, j);
            item->SetLooks(Art::PropMaterial::Read(j.at("material"), assetsDir),
                           Art::PropMaterial::Read(j.at("brows"), assetsDir), Art::PropMaterial::ReadColor(j.at("avatar")));
            return item;
        }
        if (type == "Eyes") {
            auto item = Make<Generic::EyesConfig>(id, j);
            item->SetMaterial(Art::PropMaterial::Read(j.at("material"), assetsDir));
            return item;
        }
        if (type == "Hat") {
            auto item = Make<Generic::HatConfig>(id, j);
            item->SetPrefabReference(Template(id, j));
            return item;
        }
        if (type == "Nose") {
            auto item = Make<Generic::NoseConfig>(id, j);
            item->SetPrefabReference(Template(id, j));
            return item;
        }
        if (type == "Chin") {
            auto item = Make<Generic::ChinConfig>(id, j);
            item->SetPrefabReference(Template(id, j));
            return item;
        }
        if (type == "Brows") {
            auto item = Make<Generic::BrowsConfig>(id, j);
            // Each side is read on its own, so an entry may give one brow and leave the other
            // null.
            item->SetReferences(Template(id, j, "left"), Template(id, j, "right"));
            return item;
        }
        if (type == "Teeth") {
            auto item = Make<Generic::TeethConfig>(id, j);
            item->SetReferences(Template(id, j, "top"), Template(id, j, "bottom"));
            return item;
        }
        // Reached when no branch above has returned; a new type needs its own branch before this
        // line.
        throw std::runtime_error("unknown item type \"" + type + "\"");
    }
};

}  // namespace

// The fallbacks form a chain: the short name falls back to the full name, and that to the id. An
// entry with the name "Top Hat" alone is "Top Hat" in both; one without names shows its id.
Configs::BaseCustomizationItemConfig::Names CustomizationItemsSet::ReadNames(const std::string& id, const json& j) {
    BaseCustomizationItemConfig::Names names;
    names.fullName = j.value("name", id);
    names.shortName = j.value("shortName", names.fullName);
    names.fullNameLocalizationKey = "customization." + id + ".full";
    names.shortNameLocalizationKey = "customization." + id + ".short";
    names.prefix = j.value("prefix", std::string());
    return names;
}

std::shared_ptr<Configs::BaseCustomizationItemConfig::SpriteReference> CustomizationItemsSet::ReadIcon(
    const std::string& id, const json& j, engine::AssetCatalog* catalog) {
    if (!j.contains("icon")) return nullptr;
    // Base 16 turns "1F3A9" into 0x1F3A9. Text that does not begin with a hex number makes stoul
    // throw, which FromJson reports under the item's id.
    const auto codePoint = static_cast<char32_t>(std::stoul(j.at("icon").get<std::string>(), nullptr, 16));
    const std::string address = "customization/icons/" + id;
    if (catalog)
        catalog->RegisterGenerated<engine::Sprite>(address, [codePoint] {
            // The generator runs later, when the JSON may be gone, so it captures the code point
            // by value.
            return engine::UiSprites::Emoji(codePoint, kIconPixels);
        });
    return std::make_shared<BaseCustomizationItemConfig::SpriteReference>(address);
}

// Parse errors and item errors both get the file's path in front, which gives messages of the form
// path, item, reason.
std::shared_ptr<CustomizationItemsSet> CustomizationItemsSet::Load(
    const std::filesystem::path& assetsDir, std::shared_ptr<const engine::ILocalization> localization,
    engine::AssetCatalog* catalog) {
    const auto path = assetsDir / std::string(kAssetPath);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return FromJson(json::parse(in), assetsDir, std::move(localization), catalog);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::shared_ptr<CustomizationItemsSet> CustomizationItemsSet::FromJson(
    const json& data, const std::filesystem::path& assetsDir,
    std::shared_ptr<const engine::ILocalization> localization, engine::AssetCatalog* catalog) {
    auto set = std::make_shared<CustomizationItemsSet>();
    const Reader reader{assetsDir, std::move(localization), catalog};
    for (const auto& j : data.at("items")) {
        try {
            auto item = reader.Read(j);
            // Find walks the list and leaves the id map alone. TryGetItemById here would build the
            // map from the items read so far and freeze it, hiding the rest.
            if (set->Find(item->Id())) throw std::runtime_error("the id is used twice");
            set->_items.push_back(std::move(item));
        } catch (const std::exception& e) {
            // Adds the id to whatever went wrong, or "?" for an entry without one.
            throw std::runtime_error("item \"" + j.value("id", std::string("?")) + "\": " + e.what());
        }
    }
    for (const auto& id : data.at("default")) {
        auto item = set->Find(id.get<std::string>());
        // The null test must come first. Set returning false is treated like an unknown id.
        if (!item || !set->_defaultProfile.Set(item))
            throw std::runtime_error("the default profile names \"" + id.get<std::string>() + "\", no item to wear");
    }
    // Checked after all ids are applied, so the body may stand anywhere in the default list; an
    // empty list fails here.
    if (!set->_defaultProfile.body) throw std::runtime_error("the default profile has no body");
    return set;
}

CustomizationItemsSet::Item CustomizationItemsSet::Find(std::string_view id) const {
    for (const auto& item : _items)
        if (item->Id() == id) return item;
    return nullptr;
}

// On false the caller's item is left untouched. The map is mutable, so this const method can fill
// it.
bool CustomizationItemsSet::TryGetItemById(std::string_view id, Item& item) const {
    if (!_itemsByIdsMapBuilt) {
        // try_emplace keeps an existing entry, which is why the first of two equal ids wins, as it
        // does in Find.
        for (const auto& each : _items) _itemsByIdsMap.try_emplace(each->Id(), each);
        _itemsByIdsMapBuilt = true;
    }
    // The map is keyed by std::string and has no lookup by view, hence the temporary string.
    const auto it = _itemsByIdsMap.find(std::string(id));
    if (it == _itemsByIdsMap.end()) return false;
    item = it->second;
    return true;
}

// Of use for sets made with the constructor, which checks nothing; FromJson never returns a set
// with repeats.
bool CustomizationItemsSet::NoDuplicates() const {
    std::unordered_set<std::string_view> seen;
    for (const auto& item : _items)
        if (!seen.insert(item->Id()).second) return false;
    return true;
}

// Changes the list alone: the default profile, an id map and type lists already built keep their
// pointers. With two items of the same id, one call removes the first and Find then returns the
// second.
bool CustomizationItemsSet::RemoveItem(std::string_view id) {
    const auto it = std::find_if(_items.begin(), _items.end(), [id](const Item& item) { return item->Id() == id; });
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
}

}  // namespace Game::Quorbeline::View::Customization
