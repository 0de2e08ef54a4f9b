/*
 * Checks the text, background and preview picture of task cards against the real asset folder. The
 * fixture binds localization, food configs and a food service with test-controlled counts into the
 * container of a test run, and the code under test finds them there. Sprite loading takes frames,
 * so the preview test advances the app before it looks at a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ObjectInjection.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/IFoodService.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"
#include "progression/gametasks/descriptions/GameTasksPreviewsTemplatesConfig.h"
#include "progression/gametasks/descriptions/previews/FoodTaskPreview.h"
#include "progression/gametasks/tasks/generic/EatFoodMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"

namespace Game::Services::GameTasks::Descriptions {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Services::Food::FoodConfigSet;
using Tasks::Implementations::Generic::EatFoodMultipleTimesTask;

constexpr std::int64_t kNoon = 1767268800000;

// Food configs from the shipped set and the counts a test gives.
class CountedFoods final : public Game::Services::Food::IFoodService {
public:
    explicit CountedFoods(std::shared_ptr<FoodConfigSet> configs) : _configs(std::move(configs)) {}
    void Bootstrap() override {}
    // Adds a record without merging. A second call for the same type would leave two records, and
    // GetFoodRecordByType would keep returning the first, so a test should add each food once.
    void AddFood(FoodType type, int count) override {
        _records.push_back(std::make_shared<Game::Services::Food::FoodRecord>(type, count));
    }
    void RemoveFood(FoodType) override {}
    int GetFoodRecordsCount() const override { return static_cast<int>(_records.size()); }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetFoodRecordByIndex(int index) const override {
        // An index outside the list throws std::out_of_range instead of returning null.
        return _records.at(index);
    }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetFoodRecordByType(FoodType type) const override {
        for (const auto& record : _records)
            if (record->type == type) return record;
        // Null means the food was never added, which is the state the preview test starts from.
        return nullptr;
    }
    void AddSubstance(FoodType, int) override {}
    void RemoveSubstance(FoodType) override {}
    int GetSubstanceRecordsCount() const override { return 0; }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetSubstanceRecordByIndex(int) const override {
        return nullptr;
    }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetSubstanceRecordByType(FoodType) const override {
        return nullptr;
    }
    bool CreateFoodFromSubstance(FoodType) override { return false; }
    // Searches the configs in their stored order and gives null for a type the set does not have.
    std::shared_ptr<const Game::Services::Food::FoodConfig> GetFoodConfigByType(
        FoodType type) const override {
        for (const auto& config : _configs->FoodConfigs())
            if (config->Type() == type) return config;
        return nullptr;
    }
    const Records& FoodRecords() const override { return _records; }
    const Records& SubstancesRecords() const override { return _none; }

private:
    std::shared_ptr<FoodConfigSet> _configs;
    // _none stays empty; it exists so that SubstancesRecords has something to return a reference
    // to.
    Records _records, _none;
};

class GameTaskDescriptionsTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so localization is ready for the food set
    // loaded with it. The food set in turn has to exist before the service that wraps it.
    GameTaskDescriptionsTest() {
        engine::Container& c = *run.needs.container;
        c.Bind<engine::ILocalization>().FromInstance(
            std::static_pointer_cast<engine::ILocalization>(localization));
        foods = std::make_shared<FoodConfigSet>(FoodConfigSet::Load(
            std::filesystem::path(PET_ASSETS_DIR) / std::string(FoodConfigSet::kAssetPath), localization));
        // Registers the food sprites in the same catalog from which the preview test later loads
        // the expected pictures.
        foods->RegisterSprites(run.App().app().Extension<engine::AssetCatalog>());
        c.Bind<FoodConfigSet>().FromInstance(foods);
        foodService = std::make_shared<CountedFoods>(foods);
        c.Bind<Game::Services::Food::IFoodService>().FromInstance(
            std::static_pointer_cast<Game::Services::Food::IFoodService>(foodService));
        c.Install<::Services::Assets::AssetsServiceInstaller>();
    }
    // Gives a new task on each call. Tests can still use separate calls for the same check,
    // because descriptions are looked up by the task's class and not by the object.
    std::shared_ptr<EatFoodMultipleTimesTask> Apples(int count) {
        auto task = std::make_shared<EatFoodMultipleTimesTask>();
        task->_targetFoodType = FoodType::Apple;
        task->_targetCount = count;
        return task;
    }

    // Declared first, so it is destroyed after the fixture's other members. The store lives in
    // memory and leaves nothing behind between tests.
    Testing::GameTasksTestRun run{
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()), kNoon};
    std::shared_ptr<engine::Localization> localization =
        std::make_shared<engine::Localization>(std::filesystem::path(PET_ASSETS_DIR) / "localization", "en");
    std::shared_ptr<FoodConfigSet> foods;
    std::shared_ptr<CountedFoods> foodService;
    GameTasksDescriptionsSetConfig descriptions = GameTasksDescriptionsSetConfig::LoadOrEmpty(PET_ASSETS_DIR);
};

TEST_F(GameTaskDescriptionsTest, AFoodTaskNamesItsCountAndItsFood) {
    const auto text = descriptions.GetFormattedDescriptionText(*Apples(2), *run.needs.container);
    // With "Apple" as the localized food name, the expected text is "Feed Apple 2×".
    EXPECT_EQ(text, "Feed " + localization->Get("food_apple") + " 2\u00d7");
    // Checks the name itself, since the comparison above takes both sides from the same
    // localization and would accept another word.
    EXPECT_NE(text.find("Apple"), std::string::npos);
    // Has to follow the formatting call, which is what fills StringParams in the config shared by
    // all tasks of this class.
    const auto config = descriptions.GetTaskDescription(*Apples(2));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->StringParams.size(), 2u) << "rebuilt by the formatting";
    EXPECT_EQ(config->StringParams[0], (std::pair<std::string, std::string>{"count", "2"}));
    EXPECT_TRUE(descriptions.GetTaskSprite(*Apples(2)));
}

TEST_F(GameTaskDescriptionsTest, AClassWithoutRowsHasNoTextAndNoPicture) {
    // A default-built set has no rows, so each lookup below runs to its end and takes the
    // not-found path.
    GameTasksDescriptionsSetConfig empty;
    auto task = std::make_shared<Tasks::Implementations::Generic::MeltMultipleSubstancesTask>();
    EXPECT_EQ(empty.GetFormattedDescriptionText(*task, *run.needs.container), "");
    EXPECT_EQ(empty.GetTaskSprite(*task), nullptr);
    EXPECT_EQ(empty.GetTaskDescription(*task), nullptr);
}

// Waits for a load and stores its result through the reference, so the target must outlive the
// coroutine. The load is taken by value and moved in, which keeps it alive in the coroutine while
// it is suspended.
engine::Task<> Capture(engine::Task<std::shared_ptr<engine::Sprite>> load,
                       std::shared_ptr<engine::Sprite>& out) {
    out = co_await std::move(load);
}

TEST_F(GameTaskDescriptionsTest, AFoodThePlayerHasNoneOfShowsItsJelly) {
    auto& catalog = run.App().app().Extension<engine::AssetCatalog>();
    const auto config = foodService->GetFoodConfigByType(FoodType::Apple);
    ASSERT_TRUE(config);
    engine::Transform* canvas = engine::UiFactory::CreateCanvas("Cards")->GetTransform();
    // Builds a new preview from the prefab on each call, because Fill chooses the picture from the
    // food count at that moment. It uses EXPECT with an explicit return, as the ASSERT macros do
    // not work in a function that returns a value.
    const auto shown = [&](const char* name) -> std::shared_ptr<engine::Sprite> {
        const auto prefab = GameTasksPreviewsTemplatesConfig::Default().TryGetPreview(*Apples(2));
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        engine::InstantiateOptions options;
        options.parent = canvas;
        engine::GameObject* made = engine::InstantiatePrefab(*run.needs.container, *prefab, options);
        auto* preview = made->GetComponent<Previews::FoodTaskPreview>();
        EXPECT_TRUE(preview) << name;
        if (!preview) return nullptr;
        preview->Fill(*Apples(2), canvas);
        // Gives the sprite load started by Fill time to finish and the picture time to become
        // opaque.
        run.App().Frames(10);
        // The food prefab starts with alpha 0, so full alpha shows that the preview has replaced
        // the placeholder.
        EXPECT_FLOAT_EQ(preview->_image->GetColor().a, 1.0f) << name << ": shown opaque";
        return preview->_image->GetSprite();
    };
    std::shared_ptr<engine::Sprite> jelly, apple;
    // Must come before AddFood, while the player still has no record for apples.
    const auto noApple = shown("no apple");
    foodService->AddFood(FoodType::Apple, 2);
    const auto twoApples = shown("two apples");
    Capture(catalog.Load<engine::Sprite>(config->SubstanceSprite()->Address()), jelly).Forget();
    Capture(catalog.Load<engine::Sprite>(config->FoodSprite()->Address()), apple).Forget();
    // Both captures are only started above; these frames let them write jelly and apple.
    run.App().Frames(10);
    ASSERT_TRUE(jelly);
    ASSERT_TRUE(apple);
    // Compares pointers, not pixels, so the preview and the catalog must hand out the same sprite
    // object for one address.
    EXPECT_EQ(noApple, jelly);
    EXPECT_EQ(twoApples, apple);
}

}  // namespace
}  // namespace Game::Services::GameTasks::Descriptions
