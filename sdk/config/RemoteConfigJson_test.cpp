/*
 * Checks the JSON reading helpers in two ways. The fixture tests read keys of the default table in
 * the assets directory and compare them with literal values, so a changed default needs the same
 * change here. The plain tests feed hand-written text to TryParseJson and ParseJsonOr to pin down
 * what is tolerated, what is refused and what is logged. Where logging matters, a check opens its
 * own log capture, so messages from one case do not count in the next.
 */
#include "sdk/config/RemoteConfigJson.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/config/RemoteConfigDefaults.h"
#include "sdk/config/data/AdsSessionCappingOverride.h"
#include "sdk/config/data/CustomizationOrderType.h"
#include "sdk/config/data/DailyRewardConfig.h"
#include "sdk/config/data/FoodImpact.h"
#include "sdk/config/data/FortuneWheelSlotConfig.h"
#include "sdk/config/data/LevelRewardsConfig.h"
#include "sdk/config/data/MiniGamePropertiesImpact.h"
#include "sdk/config/data/MiniGameScoreParameters.h"
#include "sdk/config/data/MusicAndDanceParameters.h"
#include "sdk/config/data/PropertyMinMax.h"
#include "sdk/config/data/PropertyModificationData.h"
#include "sdk/config/data/PropertyRestriction.h"
#include "contracts/sdk/config/data/SerializablePhrase.h"
#include "sdk/config/data/SnakeParams.h"
#include "sdk/config/data/SoapShopItem.h"
#include "sdk/config/data/SubstanceShopItem.h"

namespace Configs::RemoteConfig {
namespace {

using namespace Data;
using Properties::PropertyModificationData;
using Properties::PropertyRestriction;
using Properties::PropertyType;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Modifications = std::vector<PropertyModificationData>;
using Restrictions = std::vector<PropertyRestriction>;

// googletest builds a new fixture object for each test, so the table sits in a static member:
// loaded before the first test of the suite and deleted after the last.
class RecordDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        defaults_ = new RemoteConfigDefaults(RemoteConfigDefaults::Load(
            std::filesystem::path(PET_ASSETS_DIR) / RemoteConfigDefaults::kAssetPath));
    }
    static void TearDownTestSuite() { delete defaults_; }

    // Reads a key's default the way every caller reads a JSON-valued key; a default must parse silently.
    template <class T>
    static T Read(const std::string& key) {
        // The capture opens before the lookup, so a message logged by the table or by the parser
        // fails the check.
        engine::Log::Capture log;
        std::string error;
        auto parsed = TryParseJson<T>(defaults_->GetValue(key).StringValue(), &error);
        EXPECT_EQ(error, "") << key;
        EXPECT_EQ(log.All(), "") << key;
        // A default with no value also gets here with an empty error, so Read alone cannot tell it
        // from an empty list; YieldsNothing can.
        return parsed.value_or(T{});
    }
    // A default with no value (JSON null) has the empty text, which yields nothing.
    template <class T>
    static bool YieldsNothing(const std::string& key) {
        std::string error;
        // The order of the operands matters: TryParseJson must run first, because it clears or
        // fills the error that the right side then looks at.
        return !TryParseJson<T>(defaults_->GetValue(key).StringValue(), &error) && error.empty();
    }

private:
    static inline RemoteConfigDefaults* defaults_ = nullptr;
};

TEST_F(RecordDefaultsTest, ListsOfNumbersAndTexts) {
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Read<Ints>("interTimeoutInSecondsForInterCount"), (Ints{12, 24, 36}));
    EXPECT_EQ(Read<Ints>("interTimeoutInSecondsForInterCountFirstSession"), (Ints{10, 20, 30}));
    EXPECT_EQ(Read<Ints>("customBannerRefreshRatePerShow"), Ints{});
    EXPECT_EQ(Read<std::vector<float>>("levelsExperience"), (std::vector<float>{0, 100, 200, 300, 500, 800}));
    EXPECT_EQ(Read<Texts>("rewardForInterRestrictedPlacements"),
              (Texts{"miniGameEnd", "timeskipTutorial", "squishingReward"}));
    EXPECT_EQ(Read<Texts>("miniGamesOrder"), (Texts{"DuzevIdarav", "MusicAndDance"}));
    EXPECT_EQ(Read<Texts>("customizationTutorialItemIds"), Texts{"cat_hat"});
    for (const char* key : {"restrictedAdsPlacements", "restrictedCrossPromoPlacements", "chestsToIgnore"})
        EXPECT_EQ(Read<Texts>(key), Texts{}) << key;
    // Read would give an empty list here as well, so the absence of a value needs its own check.
    EXPECT_TRUE(YieldsNothing<Texts>("audioRepeaterScreenBlacklist"));
    EXPECT_EQ(Read<std::vector<CustomizationOrderType>>("orderCustomizationsByAccessOverride"),
              std::vector<CustomizationOrderType>{});
}

TEST_F(RecordDefaultsTest, NeedModificationsRestrictionsAndBands) {
    using enum PropertyType;
    // Vector equality compares entry by entry, so the same needs listed in another order would
    // fail.
    EXPECT_EQ(Read<Modifications>("baseFoodImpact"),
              (Modifications{{Mood, 5}, {Satiety, 25}, {Cleaning, -2}, {Washing, -2}}));
    EXPECT_EQ(Read<Modifications>("tutorialFeedingImpact"),
              (Modifications{{Mood, 5}, {Satiety, 50}, {Hygiene, -2}}));
    EXPECT_EQ(Read<Modifications>("sleepBySecondImpact"), (Modifications{{Energy, 0.051f}}));
    EXPECT_EQ(Read<Modifications>("expiriencePropertyImpact"),
              (Modifications{{Mood, 0.5f}, {Satiety, 0.1f}, {Hygiene, 0.1f}, {Energy, 0.4f}}));
    EXPECT_EQ(
        Read<Modifications>("squishingByActionImpact"),
        (Modifications{{Mood, 5}, {Satiety, -0.5f}, {Cleaning, -0.5f}, {Energy, -1}, {Washing, -0.5f}}));
    EXPECT_EQ(Read<Modifications>("tutorialSquishingByActionImpact"),
              (Modifications{{Mood, 33}, {Energy, -10}}));
    EXPECT_EQ(Read<Modifications>("cleaningByActionImpact"), (Modifications{{Mood, -1}, {Energy, -0.2f}}));
    EXPECT_EQ(Read<Modifications>("showeringByActionImpact"), Modifications{});
    EXPECT_EQ(Read<Restrictions>("sleepingRestrictions"), (Restrictions{{Hygiene, 25}, {Satiety, 25}}));
    EXPECT_EQ(Read<Restrictions>("feedingRestrictions"), (Restrictions{{Hygiene, 25}}));
    EXPECT_EQ(Read<Restrictions>("squishingRestrictions"),
              (Restrictions{{Energy, 0.1f}, {Hygiene, 25}, {Satiety, 25}}));
    for (const char* key : {"sleepingBubbleActivation", "eatingBubbleActivation", "hygieneBubbleActivation",
                            "miniGamesBubbleActivation", "customizationBubbleActivation"})
        EXPECT_EQ(Read<std::vector<Bubble::PropertyMinMax>>(key), std::vector<Bubble::PropertyMinMax>{})
            << key;
}

TEST_F(RecordDefaultsTest, FoodShopRewardAndPhraseLists) {
    // An empty result proves only that nothing was listed and nothing went wrong, since Read also
    // turns a default with no value into an empty list.
    EXPECT_TRUE(Read<std::vector<Foods::FoodImpact>>("foodsImpact").empty());
    EXPECT_TRUE(Read<std::vector<Shops::SoapShopItem>>("soapsShop").empty());
    EXPECT_TRUE(Read<std::vector<Shops::SubstanceShopItem>>("substancesShop").empty());
    EXPECT_TRUE(Read<std::vector<LevelsRewards::LevelRewardsConfig>>("levelsRewards").empty());
    EXPECT_TRUE(Read<std::vector<LevelsRewards::DailyRewardConfig>>("dailyRewardConfig").empty());
    EXPECT_TRUE(Read<std::vector<LevelsRewards::FortuneWheelSlotConfig>>("fortuneWheelSlots").empty());
    EXPECT_TRUE(Read<std::vector<Localization::SerializablePhrase>>("_phrasesOverrideA").empty());
    EXPECT_TRUE(Read<std::vector<Localization::SerializablePhrase>>("_phrasesOverrideB").empty());
}

TEST_F(RecordDefaultsTest, MiniGameAndAdsRecords) {
    using MiniGames::MiniGamePropertiesImpact;
    using enum PropertyType;
    // Builds an expected record from the numbers that are passed in; the closing list, a single
    // Mood entry of 40, is common to all six games. For example, impact(10, 5, 3, 1) means energy
    // 10, activate 5, apply 3 and a Mood step of 1.
    const auto impact = [](float energy, int activate, int apply, float step) {
        return MiniGamePropertiesImpact{energy, activate, apply, {{Mood, step}}, Modifications{{Mood, 40}}};
    };
    EXPECT_EQ(Read<MiniGamePropertiesImpact>("musicAndDanceImpact"), impact(10, 5, 3, 1));
    EXPECT_EQ(Read<MiniGamePropertiesImpact>("duzevidaravImpact"), impact(10, 10, 5, 1));
    EXPECT_EQ(Read<MiniGamePropertiesImpact>("plankImpact"), impact(10, 3, 1, 5));
    for (const char* key : {"zuvurovezuImpact", "zuzazuZozizImpact", "snakeImpact"})
        EXPECT_EQ(Read<MiniGamePropertiesImpact>(key), impact(10, 2, 3, 5)) << key;
    // The compiled fallbacks of the games' records are the default table's.
    for (const char* key : {"musicAndDanceImpact", "duzevidaravImpact", "plankImpact", "zuvurovezuImpact",
                            "zuzazuZozizImpact", "snakeImpact"})
        EXPECT_EQ(MiniGamePropertiesImpact::DefaultFor(key), Read<MiniGamePropertiesImpact>(key)) << key;
    // Keys are matched by exact case: a small "i" in place of the capital one already finds no
    // fallback.
    EXPECT_EQ(MiniGamePropertiesImpact::DefaultFor("plankimpact"), std::nullopt);
    using MiniGames::MiniGameScoreParameters;
    // Pins one record to literal numbers; the loop below only proves that the fallbacks and the
    // table agree with each other.
    EXPECT_EQ(Read<MiniGameScoreParameters>("plankScoreParameters"),
              (MiniGameScoreParameters{2, 1650, 1.5f, 8}));
    // DefaultFor returns an optional, and an empty one never equals a value, so a key without a
    // compiled fallback fails here too.
    for (const char* key :
         {"musicAndDanceScoreParameters", "duzevIdaravScoreParameters", "plankScoreParameters",
          "zuvurOvezuScoreParameters", "zuzazuZozizScoreParameters", "snakeScoreParameters"})
        EXPECT_EQ(MiniGameScoreParameters::DefaultFor(key), Read<MiniGameScoreParameters>(key)) << key;
    // The key exists, but it belongs to the impact records; the score fallbacks must not answer to
    // it.
    EXPECT_EQ(MiniGameScoreParameters::DefaultFor("plankImpact"), std::nullopt);

    EXPECT_EQ(Read<MiniGames::MusicAndDanceParameters>("musicAndDanceParameters"),
              (MiniGames::MusicAndDanceParameters{2, 0.01f, 1, 0.005f, 5, 5, 10}));
    EXPECT_EQ(Read<MiniGames::SnakeParams>("snakeParams"), (MiniGames::SnakeParams{{7, 15}, 0.5f, 5}));

    // Only one member is set, so the comparison also requires the remaining members in the table
    // to equal those of a default-constructed record.
    AdsSessionCappingOverride::AdsSessionCappingOverride capping;
    capping.sessionLengthInHours = 4;
    EXPECT_EQ(Read<AdsSessionCappingOverride::AdsSessionCappingOverride>("adsSessionCappingOverride"),
              capping);
}

TEST(RecordReadingTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Three elements, three gaps. The first has no type and stays Mood, while its quoted "2.5" is
    // read as a number; the second has no impact and stays 0; the null element becomes a default
    // record.
    const auto read =
        TryParseJson<Modifications>(R"([{"impact": "2.5", "unknown": [1]}, {"type": 3}, null])");
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Modifications{{PropertyType::Mood, 2.5f}, {PropertyType::Energy, 0}, {}}));

    // An enumeration number outside the named values is kept; the reader of the value decides.
    const auto rewards = TryParseJson<LevelsRewards::LevelRewardsConfig>(R"({"rewards": [
        {"isPremium": true, "type": 7, "_presettedValue": "DuzevIdarav"},
        {"type": 0, "value": 300}, {"type": 9, "value": null}]})");
    ASSERT_TRUE(rewards);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(rewards->rewards.size(), 3u);
    EXPECT_TRUE(rewards->rewards[0].isPremium);
    EXPECT_EQ(rewards->rewards[0].type, LevelsRewards::RewardType::MiniGame);
    // value() takes its text from "_presettedValue" here, as this reward has no "value" member.
    EXPECT_EQ(rewards->rewards[0].value(), "DuzevIdarav");
    // The JSON number 300 comes back as text, whereas the null of the third reward comes back as
    // no value.
    EXPECT_EQ(rewards->rewards[1].value(), "300");
    EXPECT_EQ(static_cast<int>(rewards->rewards[2].type), 9);
    EXPECT_FALSE(rewards->rewards[2].value().has_value());
}

// Names work for reward types but not for property types, where the malformed cases below expect
// "Mood" to be refused. The match is exact, so "Coins" is read and "coins" is not.
TEST(RecordReadingTest, ARewardTypeIsReadByItsNameOrItsNumber) {
    using LevelsRewards::LevelRewardConfig;
    using LevelsRewards::RewardType;
    struct Case {
        const char* type;
        std::optional<RewardType> read;  // none: unreadable
    };
    for (const Case& c : {Case{R"("Coins")", RewardType::Coins}, Case{R"("MiniGame")", RewardType::MiniGame},
                          Case{"6", RewardType::Substance}, Case{R"("coins")", std::nullopt},
                          Case{R"("Gold")", std::nullopt}}) {
        // The type is pasted in as raw JSON, so a name must bring its own quotes: the first case
        // gives {"type": "Coins"}, the third {"type": 6}.
        const auto config = TryParseJson<LevelRewardConfig>(std::string(R"({"type": )") + c.type + "}");
        // Turns an unreadable config into nullopt, so that readable and unreadable cases share one
        // comparison.
        EXPECT_EQ(config ? std::optional(config->type) : std::nullopt, c.read) << c.type;
    }
}

struct Malformed {
    std::string name;
    std::string text;
    std::string reason;  // a fragment of the logged error
};

TEST(RecordReadingTest, UnreadableTextLogsOneErrorAndGivesTheFallback) {
    // The first two texts fail in the parser; the others are valid JSON and fail while the records
    // are being read. Those reasons can carry a path: "[0]: impact:" points to the impact of the
    // first element. The value 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const std::vector<Malformed> cases = {
        {"not JSON", "oops", "parse"},
        {"truncated", R"([{"type": 0, "impact": 5})", "parse"},
        {"object for a list", R"({"type": 0, "impact": 5})", "expected an array"},
        {"text for a number", R"([{"type": 0, "impact": "much"}])", "[0]: impact: expected a number"},
        {"enumeration by name", R"([{"type": "Mood", "impact": 5}])",
         "[0]: type: expected an enumeration number"},
        {"fractional enumeration", R"([{"type": 1.5}])", "type"},
        {"element not an object", R"([5])", "[0]: expected an object"},
        {"beyond the float range", R"([{"impact": 1e39}])", "float range"},
    };
    // A non-empty fallback, so that getting it back cannot be confused with an empty list returned
    // after an error.
    const Modifications previous = {{PropertyType::Energy, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Capture log;
        // ParseJsonOr takes the fallback by value, so each case passes a copy and previous stays
        // intact for the next one.
        EXPECT_EQ(ParseJsonOr("baseFoodImpact", c.text, previous), previous);
        EXPECT_EQ(log.Count("error"), 1);
        EXPECT_TRUE(log.Contains("\"baseFoodImpact\"")) << log.All();
        EXPECT_TRUE(log.Contains(c.reason)) << log.All();
    }
}

TEST(RecordReadingTest, NothingToReadGivesTheFallbackQuietly) {
    // Blank text is recognised by holding nothing but whitespace, and "null" by parsing to a JSON
    // null. Both leave the error empty, which is what keeps ParseJsonOr from logging.
    for (const char* text : {"", "  ", "null"}) {
        engine::Log::Capture log;
        EXPECT_EQ(ParseJsonOr("crossPromoDataSet", text, Texts{"previous"}), Texts{"previous"}) << text;
        EXPECT_EQ(log.All(), "") << text;
    }
    const MiniGames::SnakeParams previous{{3, 3}, 1, 1};
    engine::Log::Capture log;
    // The dimensions are refused when written as a list. The whole previous record comes back,
    // because TryParseJson fills a local object and drops it on failure, so no half-read record
    // can get out.
    EXPECT_EQ(ParseJsonOr("snakeParams", R"({"fieldDimensions": [7, 15]})", previous), previous);
    EXPECT_EQ(log.Count("error"), 1);
}

}  // namespace
}  // namespace Configs::RemoteConfig
