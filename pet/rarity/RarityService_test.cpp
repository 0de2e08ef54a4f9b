/*
 * Checks how the rarity tables in the remote configuration decide the rarity of customization,
 * food and soap items. Each run gets its own overrides and a new service, so nothing remembered
 * passes from one case to the next. An item found in its table is remembered and counted, while
 * one that is not found is Common and leaves the count alone. The tables take effect in Bootstrap,
 * which the last test leaves out.
 */
#include "pet/rarity/RarityService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "pet/rarity/RarityServiceInstaller.h"
#include "pet/testing/EconomyTestRun.h"

namespace Game::Services::Rarity {
namespace {

using Economy::Testing::EconomyTestRun;
using Overrides = Economy::Testing::FakeRemoteConfig::Overrides;
using FoodType = RarityService::FoodType;
using SoapType = RarityService::SoapType;

// The bindings go in before Start, and Bootstrap comes last, because the getters answer Common for
// everything until it has run.
struct RarityRun : EconomyTestRun {
    explicit RarityRun(Overrides remote) : EconomyTestRun(nullptr, std::move(remote)) {
        container->Install<RarityServiceInstaller>();
        Start();
        rarity = container->Resolve<RarityService>();
        rarity->Bootstrap();
    }
    std::shared_ptr<RarityService> rarity;
};

TEST(RarityServiceTest, TheDefaultTablesMakeEverythingCommonAndRememberNothing) {
    RarityRun run({});
    EXPECT_EQ(run.rarity->GetCustomizationRarity("hat_1"), RarityType::Common);
    EXPECT_EQ(run.rarity->GetFoodRarity(FoodType::Apple), RarityType::Common);
    EXPECT_EQ(run.rarity->GetSoapRarity(SoapType::Cosmos), RarityType::Common);
    // A count of 0 shows that the three answers above were the fallback and not entries found in a
    // table.
    EXPECT_EQ(run.rarity->CachedCount(), 0u);
}

TEST(RarityServiceTest, TheClassListedFirstInTheTextWins) {
    struct Case {
        const char* table;
        RarityType apple;
    };
    for (const Case& c : {Case{R"({"Rare":[0],"Common":[0,1]})", RarityType::Rare},
                          Case{R"({"Common":[0,1],"Rare":[0]})", RarityType::Common}}) {
        SCOPED_TRACE(c.table);
        // ordered_json keeps the keys as written. The default json type sorts them, which would
        // put Common before Rare in both cases and lose the order under test.
        RarityRun run({{"foodItemsRarity", nlohmann::ordered_json::parse(c.table)}});
        EXPECT_EQ(run.rarity->GetFoodRarity(FoodType::Apple), c.apple);
        EXPECT_EQ(run.rarity->GetFoodRarity(FoodType::Burger), RarityType::Common);
        // The second question about Apple must give the same answer without adding an entry: three
        // lookups, two items, a count of 2.
        EXPECT_EQ(run.rarity->GetFoodRarity(FoodType::Apple), c.apple);
        EXPECT_EQ(run.rarity->CachedCount(), 2u) << "both were found, each remembered once";
    }
}

TEST(RarityServiceTest, EachKindReadsItsOwnTableAndAnUnlistedItemIsSearchedAgain) {
    // One table is given as text and the other as parsed JSON; both forms must be read.
    RarityRun run({{"customizationItemsRarity", R"({"Legendary":["crown"],"Uncommon":["cap"]})"},
                   {"soapItemsRarity", nlohmann::ordered_json::parse(R"({"Rare":[5,6]})")}});
    EXPECT_EQ(run.rarity->GetCustomizationRarity("crown"), RarityType::Legendary);
    EXPECT_EQ(run.rarity->GetCustomizationRarity("cap"), RarityType::Uncommon);
    EXPECT_EQ(run.rarity->GetCustomizationRarity("Crown"), RarityType::Common) << "ids compare exactly";
    EXPECT_EQ(run.rarity->GetCustomizationRarity("scarf"), RarityType::Common);
    EXPECT_EQ(run.rarity->GetSoapRarity(SoapType::Rainbow), RarityType::Rare);
    EXPECT_EQ(run.rarity->GetFoodRarity(static_cast<FoodType>(5)), RarityType::Common) << "not the soap table";
    // Six items were asked for, but just crown, cap and the rainbow soap were found, hence 3.
    EXPECT_EQ(run.rarity->CachedCount(), 3u);
}

TEST(RarityServiceTest, ReadingStopsAtTheFirstBadTable) {
    struct Case {
        const char* name;
        Overrides remote;
        RarityType customization, food, soap;
    };
    const auto rareCrown = R"({"Rare":["crown"]})";
    const auto rareApple = nlohmann::ordered_json::parse(R"({"Rare":[0]})");
    const auto rareBlue = nlohmann::ordered_json::parse(R"({"Rare":[0]})");
    for (const Case& c : {
             // Tables are read in the order customization, food, soap. Here the crown is already
             // Rare when the food text fails to parse, so it stays Rare, while the soap table is
             // well formed but never takes effect.
             Case{"food not JSON", {{"customizationItemsRarity", rareCrown}, {"foodItemsRarity", "{"}, {"soapItemsRarity", rareBlue}},
                  RarityType::Rare, RarityType::Common, RarityType::Common},
             Case{"unknown class", {{"customizationItemsRarity", R"({"Epic":["crown"]})"}, {"foodItemsRarity", rareApple}},
                  RarityType::Common, RarityType::Common, RarityType::Common},
             Case{"kind as text", {{"foodItemsRarity", rareApple}, {"soapItemsRarity", R"({"Rare":["0"]})"}},
                  RarityType::Common, RarityType::Rare, RarityType::Common},
             Case{"list not array", {{"foodItemsRarity", R"({"Rare":0})"}, {"soapItemsRarity", rareBlue}},
                  RarityType::Common, RarityType::Common, RarityType::Common},
         }) {
        SCOPED_TRACE(c.name);
        RarityRun run(c.remote);
        EXPECT_EQ(run.rarity->GetCustomizationRarity("crown"), c.customization);
        EXPECT_EQ(run.rarity->GetFoodRarity(FoodType::Apple), c.food);
        EXPECT_EQ(run.rarity->GetSoapRarity(SoapType::Blue), c.soap);
    }
}

TEST(RarityServiceTest, BeforeBootstrapEveryItemIsCommon) {
    EconomyTestRun run(nullptr, {{"foodItemsRarity", nlohmann::ordered_json::parse(R"({"Rare":[0]})")}});
    run.container->Install<RarityServiceInstaller>();
    run.Start();
    // The table lists Apple as Rare, so Common shows that starting the container does not load it.
    EXPECT_EQ(run.container->Resolve<IRarityService>()->GetFoodRarity(FoodType::Apple), RarityType::Common);
}

}  // namespace
}  // namespace Game::Services::Rarity
