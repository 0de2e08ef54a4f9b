#pragma once
// What the game binds for the home scene that the contexts test bed leaves out, so that a benchmark times
// the game's path and not its complaints: the built-in remote values under the bed's own, the squeezed
// pet's sounds, and a food inventory that knows every food's configuration and pictures.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "care/squishing/SquishingSoundConfig.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "sdk/config/RemoteConfigDefaults.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Bench {

// The counting inventory, with the shipped food configurations.
class ConfiguredFoods final : public Game::Services::Food::IFoodService {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;
    using FoodRecord = Game::Services::Food::FoodRecord;

    explicit ConfiguredFoods(std::shared_ptr<const Game::Services::Food::FoodConfigSet> configs)
        : configs_(std::move(configs)) {}

    void Bootstrap() override {}
    void AddFood(FoodType type, int count) override { records_.AddFood(type, count); }
    void RemoveFood(FoodType type) override { records_.RemoveFood(type); }
    int GetFoodRecordsCount() const override { return records_.GetFoodRecordsCount(); }
    std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int index) const override {
        return records_.GetFoodRecordByIndex(index);
    }
    std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType type) const override {
        return records_.GetFoodRecordByType(type);
    }
    void AddSubstance(FoodType type, int count) override { records_.AddSubstance(type, count); }
    void RemoveSubstance(FoodType type) override { records_.RemoveSubstance(type); }
    int GetSubstanceRecordsCount() const override { return records_.GetSubstanceRecordsCount(); }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int index) const override {
        return records_.GetSubstanceRecordByIndex(index);
    }
    std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType type) const override {
        return records_.GetSubstanceRecordByType(type);
    }
    bool CreateFoodFromSubstance(FoodType type) override { return records_.CreateFoodFromSubstance(type); }
    std::shared_ptr<const Game::Services::Food::FoodConfig> GetFoodConfigByType(FoodType type) const override {
        for (const auto& config : configs_->FoodConfigs())
            if (config && config->Type() == type) return config;
        return nullptr;
    }
    const Records& FoodRecords() const override { return records_.FoodRecords(); }
    const Records& SubstancesRecords() const override { return records_.SubstancesRecords(); }

private:
    std::shared_ptr<const Game::Services::Food::FoodConfigSet> configs_;
    Game::Home::Testing::FakeFoodService records_;
};

struct HomeBindings {
    std::shared_ptr<ConfiguredFoods> foods;

    // Before the home scene loads.
    explicit HomeBindings(Game::Home::Testing::ContextsTestBed& bed) {
        const Configs::RemoteConfig::RemoteConfigDefaults defaults = Configs::RemoteConfig::RemoteConfigDefaults::Load(
            std::filesystem::path(PET_ASSETS_DIR) / std::string(Configs::RemoteConfig::RemoteConfigDefaults::kAssetPath));
        for (const auto& [key, value] : defaults.GetDefaults().items()) bed.remote->values.emplace(key, value);
        // The bed's needs have no hygiene, which the game derives from washing; its experience is not what
        // these benchmarks time.
        auto& impacts = bed.remote->values["expiriencePropertyImpact"];
        if (impacts.is_array())
            impacts.erase(std::remove_if(impacts.begin(), impacts.end(),
                                         [](const auto& entry) {
                                             return entry.value("type", -1) ==
                                                    static_cast<int>(Configs::RemoteConfig::Data::Properties::PropertyType::Hygiene);
                                         }),
                          impacts.end());
        auto configs = std::make_shared<Game::Services::Food::FoodConfigSet>(Game::Services::Food::FoodConfigSet::Load(
            std::filesystem::path(PET_ASSETS_DIR) / std::string(Game::Services::Food::FoodConfigSet::kAssetPath)));
        configs->RegisterSprites(bed.app.app().Extension<engine::AssetCatalog>());
        foods = std::make_shared<ConfiguredFoods>(configs);
    }

    // The home scene's own bindings, as the main game state makes them.
    void Bind(engine::Container& c) const {
        c.Install<::Services::Assets::AssetsServiceInstaller>();
        c.Bind<Game::Care::SquishingSoundConfig>().FromInstance(
            std::make_shared<Game::Care::SquishingSoundConfig>(Game::Care::SquishingSoundConfig::Load(PET_ASSETS_DIR)));
        c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
        c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
    }
};

}  // namespace Bench
