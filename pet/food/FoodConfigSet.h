#pragma once
// Every kind's configuration, read from a data file: the name key and the emoji each picture is drawn
// from until art exists. The pictures are generated in the asset catalog under their references'
// addresses, so callers load them like any other sprite.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Color.h"
#include "engine/platform/ILocalization.h"
#include "pet/food/FoodConfig.h"

namespace Game::Services::Food {

class FoodConfigSet {
public:
    static constexpr std::string_view kAssetPath = "food/FoodConfigs.json";

    FoodConfigSet() = default;
    explicit FoodConfigSet(std::vector<std::shared_ptr<const FoodConfig>> configs)
        : foodConfigs(std::move(configs)) {}

    // Throws std::runtime_error naming the file and the entry for a missing file or a bad entry.
    static FoodConfigSet Load(const std::filesystem::path& path,
                              std::weak_ptr<const engine::ILocalization> localization = {});

    const std::vector<std::shared_ptr<const FoodConfig>>& FoodConfigs() const { return foodConfigs; }
    // Every configured kind, in the file's order.
    std::vector<FoodType> GetAllAvailableFood() const {
        std::vector<FoodType> types;
        for (const auto& config : foodConfigs)
            if (config) types.push_back(config->Type());
        return types;
    }
    // Registers a generator for every picture address; harmless to repeat.
    void RegisterSprites(engine::AssetCatalog& catalog) const;

private:
    struct Picture {
        std::string address;
        std::string emoji;
        bool shadow = false;
    };

    std::vector<std::shared_ptr<const FoodConfig>> foodConfigs;
    std::vector<Picture> pictures;
    engine::Color shadowColor{0, 0, 0, 0.35f};
};

}  // namespace Game::Services::Food
