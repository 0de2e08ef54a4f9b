/*
 * Checks the food service through StockTestRun, which supplies the service, the remote values and,
 * in the saving tests, a store kept across two runs. The parameterised cases start from given
 * remote values, act on the service and compare both stocks as text. The saving tests lose focus
 * to have the stocks written, then start a second run on the same store to see what comes back.
 * The last test looks up configurations and needs no bootstrap.
 */
#include "pet/food/FoodService.h"

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pet/testing/StockTestRun.h"

namespace Game::Services::Food {
namespace {

using Economy::Testing::StockTestRun;
using Overrides = Economy::Testing::FakeRemoteConfig::Overrides;

// Writes kind:count pairs in list order, so "0:2 11:1" is two Apples and then one Pancake, and a
// change of order fails a comparison too. Records are dereferenced unchecked, so the list must
// hold no nulls.
std::string Text(const IFoodService::Records& records) {
    std::string out;
    for (const auto& r : records) out += fmt::format("{}{}:{}", out.empty() ? "" : " ", static_cast<int>(r->type), r->count);
    return out;
}

// One row: the remote values for the first run, the calls to make, and the text expected of each
// stock afterwards.
struct StockCase {
    std::string name;
    Overrides remote;
    // Null in the rows that check the first-run stocks alone.
    std::function<void(IFoodService&)> act;
    std::string foods;
    std::string substances;
};

class FoodServiceTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(FoodServiceTest, StocksAfterTheFirstRunAndTheCalls) {
    const auto& c = GetParam();
    StockTestRun run(nullptr, c.remote);
    run.Bootstrapped();
    if (c.act) c.act(*run.food);
    EXPECT_EQ(Text(run.food->FoodRecords()), c.foods);
    EXPECT_EQ(Text(run.food->SubstancesRecords()), c.substances);
    // The count is that of records, not of units: one record of 4 Apples counts as 1.
    EXPECT_EQ(run.food->GetFoodRecordsCount(), static_cast<int>(run.food->FoodRecords().size()));
}

const auto Apple = FoodType::Apple;
const auto Banana = FoodType::Banana;
constexpr int kMax = std::numeric_limits<int>::max();

// The first five rows check how remote values are read and make no calls; the others start with
// both stocks empty and act on them. The row names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodServiceTest,
    ::testing::Values(
        StockCase{"FoodsWithNoCountAreLeftOutSubstancesKept",
                  {{"initialFoods", nlohmann::ordered_json::parse(R"([{"type":0,"count":3},{"type":2,"count":0}])")},
                   {"initialSubstances", nlohmann::ordered_json::parse(R"([{"type":3,"count":0}])")}},
                  nullptr, "0:3", "3:0"},
        StockCase{"NegativeInitialCountsAreDropped",
                  {{"initialFoods", nlohmann::ordered_json::parse(R"([{"type":0,"count":-2},{"type":1,"count":1}])")},
                   {"initialSubstances", nlohmann::ordered_json::parse(R"([{"type":3,"count":-1}])")}},
                  nullptr, "1:1", ""},
        StockCase{"AListInTextReadsLikeTheList",
                  {{"initialFoods", R"([{"type":7,"count":2}])"}}, nullptr, "7:2", ""},
        StockCase{"AnUnreadableListStartsEmptyAndLeavesTheOther",
                  {{"initialFoods", "not a list ["},
                   {"initialSubstances", nlohmann::ordered_json::parse(R"([{"type":1,"count":1}])")}},
                  nullptr, "", "1:1"},
        StockCase{"AValueThatIsNoListGivesNone", {{"initialFoods", 5}}, nullptr, "", ""},
        StockCase{"AddingOneKindTwiceKeepsOneRecord", {},
                  [](IFoodService& f) {
                      f.AddFood(Apple, 2);
                      // Finds the record made by the first call, so the result is one record of 4
                      // and not two of 2.
                      f.AddFood(Apple, 2);
                  },
                  "0:4", ""},
        StockCase{"ANegativeCountIsRefused", {},
                  [](IFoodService& f) {
                      f.AddFood(Apple, 2);
                      // Refused before any lookup, so the 2 Apples stay; the refused Banana
                      // likewise leaves no record behind.
                      f.AddFood(Apple, -5);
                      f.AddSubstance(Banana, -1);
                  },
                  "0:2", ""},
        StockCase{"CountsStopAtTheLimit", {},
                  [](IFoodService& f) {
                      f.AddFood(Apple, kMax - 1);
                      // One below the limit plus 5 would overflow an int, so the count is expected
                      // to stop at the limit.
                      f.AddFood(Apple, 5);
                  },
                  fmt::format("0:{}", kMax), ""},
        StockCase{"ARecordAddedWithNoCountStays", {}, [](IFoodService& f) { f.AddSubstance(Banana, 0); }, "",
                  "7:0"},
        StockCase{"RemovingPastTheLastOneDoesNothing", {},
                  [](IFoodService& f) {
                      f.AddFood(Apple, 2);
                      f.AddFood(Banana, 1);
                      // The first removal leaves one Apple, the second erases the record and the
                      // third finds nothing, as does the removal from the empty substance stock.
                      // Only the Banana remains.
                      f.RemoveFood(Apple);
                      f.RemoveFood(Apple);
                      f.RemoveFood(Apple);
                      f.RemoveSubstance(Apple);
                  },
                  "7:1", ""},
        StockCase{"MeltingTurnsOneSubstanceIntoOneFood", {},
                  [](IFoodService& f) {
                      f.AddSubstance(Banana, 1);
                      // This call uses up the single Banana, so the next one fails, and Apple was
                      // never held as a substance. One success yields exactly one food.
                      EXPECT_TRUE(f.CreateFoodFromSubstance(Banana));
                      EXPECT_FALSE(f.CreateFoodFromSubstance(Banana));
                      EXPECT_FALSE(f.CreateFoodFromSubstance(Apple));
                  },
                  "7:1", ""},
        StockCase{"ADetachedRecordChangesNothing", {},
                  [](IFoodService& f) {
                      auto worm = f.GetFoodRecordByType(FoodType::Worm);
                      EXPECT_EQ(worm->count, 0);
                      // Raises only the detached record: the next lookup builds a new one of count
                      // 0, and the stock stays empty.
                      worm->IncrementCount();
                      EXPECT_EQ(f.GetFoodRecordByType(FoodType::Worm)->count, 0);
                  },
                  "", ""},
        StockCase{"RecordsAreSharedByReference", {},
                  [](IFoodService& f) {
                      f.AddFood(Apple, 1);
                      // Both lookups hand out the stock's own record, so the count goes from 1 to
                      // 2 and then 3 without AddFood.
                      f.GetFoodRecordByType(Apple)->IncrementCount();
                      f.GetFoodRecordByIndex(0)->IncrementCount();
                  },
                  "0:3", ""}),
    [](const auto& info) { return info.param.name; });

TEST(FoodServiceIndexTest, AnIndexOutsideTheListIsAClearError) {
    StockTestRun run;
    run.Bootstrapped();
    run.food->AddFood(Apple, 1);
    EXPECT_EQ(run.food->GetFoodRecordByIndex(0)->type, Apple);
    // With one food held, 1 is the first index past the end. The substance stock is empty, so
    // there every index fails.
    for (int index : {-1, 1, kMax}) {
        EXPECT_THROW(run.food->GetFoodRecordByIndex(index), std::out_of_range) << index;
        EXPECT_THROW(run.food->GetSubstanceRecordByIndex(index), std::out_of_range) << index;
    }
}

TEST(FoodServiceSavingTest, ARestartKeepsRecordsAndTheirOrderUnderTheStoredKeys) {
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    const Overrides initial{{"initialFoods", nlohmann::ordered_json::parse(R"([{"type":0,"count":3}])")}};
    {
        StockTestRun run(store, initial);
        run.Bootstrapped();
        run.food->AddFood(FoodType::Pancake, 1);
        run.food->AddFood(Banana, 2);
        run.food->AddSubstance(FoodType::Worm, 4);
        run.food->RemoveFood(Apple);
        // The stocks are written here, and the scope then ends the first run, so the second can
        // only learn of them from the store.
        run.LoseFocus();
    }
    // Apple went from 3 to 2; Pancake (11) and Banana (7) follow in the order they were added, not
    // by number. Within a record the members are in alphabetical order, as nlohmann::json sorts
    // its keys.
    EXPECT_EQ(store->GetString("savedKeys/FOOD_SERVICE/FOOD_RECORDS"),
              R"({"$type":"SaveContainer<List<FoodRecord>>","Item":{"$type":"List<FoodRecord>","$values":[)"
              R"({"$type":"FoodRecord","count":2,"type":0},{"$type":"FoodRecord","count":1,"type":11},)"
              R"({"$type":"FoodRecord","count":2,"type":7}]}})");
    EXPECT_TRUE(store->HasKey("savedKeys/FOOD_SERVICE/ SUBSTANCE_RECORDS"));
    // Another first-run stock would show if the stored one were not read.
    StockTestRun next(store, {{"initialFoods", nlohmann::ordered_json::parse(R"([{"type":4,"count":9}])")}});
    next.Bootstrapped();
    EXPECT_EQ(Text(next.food->FoodRecords()), "0:2 11:1 7:2");
    EXPECT_EQ(Text(next.food->SubstancesRecords()), "5:4");
}

TEST(FoodServiceSavingTest, ALostPackageRefillsOnlyItsOwnStock) {
    for (const std::string lost : {"FOOD_SERVICE/FOOD_RECORDS", "FOOD_SERVICE/ SUBSTANCE_RECORDS"}) {
        SCOPED_TRACE(lost);
        auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
        const Overrides initial{{"initialFoods", nlohmann::ordered_json::parse(R"([{"type":0,"count":3}])")},
                                {"initialSubstances", nlohmann::ordered_json::parse(R"([{"type":1,"count":1}])")}};
        {
            StockTestRun run(store, initial);
            run.Bootstrapped();
            run.food->AddFood(Banana, 5);
            run.food->AddSubstance(FoodType::Cake, 2);
            run.LoseFocus();
        }
        // The key remains but its text is no longer valid JSON, which has to count as a lost
        // package.
        store->SetString("savedKeys/" + lost, "{broken");
        StockTestRun next(store, initial);
        next.Bootstrapped();
        const bool foodsLost = lost == "FOOD_SERVICE/FOOD_RECORDS";
        // Lost foods return to the initial 3 Apples without the 5 Bananas, while the substances
        // keep their 2 Cakes. With the substances lost it is the other way round.
        EXPECT_EQ(Text(next.food->FoodRecords()), foodsLost ? "0:3" : "0:3 7:5");
        EXPECT_EQ(Text(next.food->SubstancesRecords()), foodsLost ? "1:1 2:2" : "1:1");
    }
}

TEST(FoodServiceConfigTest, EveryKindHasItsConfigurationWithFourPictures) {
    StockTestRun run;
    // Relies on the kinds being numbered without gaps from 0 to Pancake, which is 11.
    for (int kind = 0; kind <= static_cast<int>(FoodType::Pancake); ++kind) {
        const auto config = run.food->GetFoodConfigByType(static_cast<FoodType>(kind));
        // ASSERT ends the test at a missing configuration, since the lines below dereference it.
        ASSERT_NE(config, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(config->Type()), kind);
        EXPECT_FALSE(config->FoodName().empty());
        for (const auto& sprite : {config->FoodSprite(), config->FoodShadowSprite(), config->SubstanceSprite(),
                                   config->SubstanceShadowSprite()})
            ASSERT_NE(sprite, nullptr) << kind;
    }
    EXPECT_EQ(run.food->GetFoodConfigByType(static_cast<FoodType>(40)), nullptr);
}

}  // namespace
}  // namespace Game::Services::Food
