/*
 * Reads the food list from a JSON file and prepares the emoji pictures that stand for each food.
 * Load creates one config per entry and, beside it, notes the address, emoji and shadow flag of
 * its four sprites. RegisterSprites later gives the catalog a generator for each noted address, so
 * the references held by the configs resolve only in a catalog that has been through it.
 */
#include "pet/food/FoodConfigSet.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ui/EmojiSprite.h"

namespace Game::Services::Food {
namespace {

// The position is the kind's number in the file, and the same number is cast to FoodType, so both
// orders must agree. Type 2 is "Cake" and gets addresses such as "food/sprites/Cake-food".
constexpr std::array<std::string_view, 12> kKindNames = {"Apple",  "Burger", "Cake",   "Pepper",
                                                         "Tomato", "Worm",   "Bacon",  "Banana",
                                                         "Carrot", "Chicken", "Hotdog", "Pancake"};

}  // namespace

FoodConfigSet FoodConfigSet::Load(const std::filesystem::path& path,
                                  std::weak_ptr<const engine::ILocalization> localization) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("food configurations: cannot open " + path.string());
    FoodConfigSet set;
    // One bad entry fails the whole load. The catch below adds the path to parse errors, missing
    // keys and the unknown-kind error alike.
    try {
        const auto json = nlohmann::json::parse(in);
        // The color is optional and keeps its default when absent; if present, fewer than four
        // numbers throw.
        if (const auto color = json.find("shadowColor"); color != json.end()) {
            const auto c = color->get<std::array<float, 4>>();
            set.shadowColor = {c[0], c[1], c[2], c[3]};
        }
        for (const auto& entry : json.at("foods")) {
            const int type = entry.at("type").get<int>();
            if (type < 0 || type >= static_cast<int>(kKindNames.size()))
                throw std::runtime_error("unknown food kind " + std::to_string(type));
            const std::string base = "food/sprites/" + std::string(kKindNames[static_cast<std::size_t>(type)]);
            FoodConfig::Fields f;
            f.type = static_cast<FoodType>(type);
            f.foodNameLocalizationKey = entry.at("foodNameLocalizationKey").get<std::string>();
            // Notes the picture and returns its reference under one address, so the two cannot
            // differ. The address is copied into the list first and moved only afterwards.
            auto picture = [&set](std::string address, const std::string& emoji, bool shadow) {
                set.pictures.push_back({address, emoji, shadow});
                return std::make_shared<FoodConfig::SpriteReference>(std::move(address));
            };
            const auto food = entry.at("food").get<std::string>();
            const auto substance = entry.at("substance").get<std::string>();
            f.foodSprite = picture(base + "-food", food, false);
            f.foodShadowSprite = picture(base + "-food-shadow", food, true);
            f.substanceSprite = picture(base + "-substance", substance, false);
            f.substanceShadowSprite = picture(base + "-substance-shadow", substance, true);
            // Only the type, the name key and the four sprites are filled in; the prefabs,
            // textures, meshes and melter settings stay null.
            set.foodConfigs.push_back(std::make_shared<const FoodConfig>(std::move(f), localization));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("food configurations in " + path.string() + ": " + e.what());
    }
    return set;
}

void FoodConfigSet::RegisterSprites(engine::AssetCatalog& catalog) const {
    for (const auto& picture : pictures) {
        std::optional<engine::Color> silhouette;
        if (picture.shadow) silhouette = shadowColor;
        // The generator holds copies of the emoji and the color, so it does not depend on this set
        // staying alive.
        catalog.RegisterGenerated<engine::Sprite>(picture.address, [emoji = picture.emoji, silhouette] {
            auto sprite = engine::EmojiSprite::Create(emoji, silhouette);
            if (!sprite) throw std::runtime_error("the picture \"" + emoji + "\" cannot be drawn");
            return sprite;
        });
    }
}

}  // namespace Game::Services::Food
