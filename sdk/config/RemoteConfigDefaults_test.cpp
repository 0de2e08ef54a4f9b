#include "sdk/config/RemoteConfigDefaults.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Configs::RemoteConfig {
namespace {

using Json = nlohmann::ordered_json;

const std::filesystem::path kDefaultsFile =
    std::filesystem::path(PET_ASSETS_DIR) / RemoteConfigDefaults::kAssetPath;

// Every key of the table, in the table's order.
const std::vector<std::string> kTableKeys = {
    "interTimeoutInSeconds",
    "interTimeoutInSecondsForInterCount",
    "interTimeoutInSecondsForInterCountFirstSession",
    "interDelayAfterRewardInSeconds",
    "bannerEnabled",
    "customBannerRefresh",
    "customBannerRefreshRatePerShow",
    "customBannerRefreshRate",
    "adsSessionCappingOverride",
    "restrictedAdsPlacements",
    "interActivationTutorialStep",
    "forceIntersActivationDuringTutorial",
    "firstNInterShowsFirstSessionOnly",
    "firstNInterShows",
    "offers",
    "rewardForInterEnabled",
    "rewardForInterRestrictedPlacements",
    "rewardForInterCoinsReward",
    "rewardForInterAlertDuration",
    "crossPromoDataSet",
    "crossPromoMiniGameDataSet",
    "crossPromoPopupData",
    "restrictedCrossPromoPlacements",
    "crossPromoCloseButtonDelay",
    "firstSessionPromoShownInsteadInter",
    "followSessionPromoShownInsteadInter",
    "showPromoButton",
    "showCrossPromoInter",
    "showPromoAtMiniGamesScreen",
    "preloadPromoImages",
    "rateUsCloseBtnTimeout",
    "rateUsMinRate",
    "rateUsEmptyRate",
    "rateUsUseMail",
    "interEachContextSwitch",
    "firstSessionInterAfterContextsSwitch",
    "followSessionInterAfterContextsSwitch",
    "interAfterContextActivity",
    "timeskipMinutes",
    "instantTimeskip",
    "ignoreAllPropertiesWhenTimeSkip",
    "ignoreAllPropertiesWhenTimeSkipTutorial",
    "dreamCloud",
    "vhsEffectEnabled",
    "baseFoodImpact",
    "foodsImpact",
    "tutorialFeedingImpact",
    "adsBoxFoods",
    "sleepingRestrictions",
    "feedingRestrictions",
    "showInterDuringLeftPanelButtonsTutorial",
    "sleepingBubbleActivation",
    "eatingBubbleActivation",
    "hygieneBubbleActivation",
    "miniGamesBubbleActivation",
    "customizationBubbleActivation",
    "propertyActivationThreshold",
    "miniGamesEnergyThreshold",
    "isAutoSleepOnExit",
    "moodFullDrainDuration",
    "satietyFullDrainDuration",
    "cleaningFullDrainDuration",
    "washingFullDrainDuration",
    "energyFullDrainDuration",
    "sleepBySecondImpact",
    "hygieneMaxDirtSpots",
    "expiriencePropertyImpact",
    "levelsExperience",
    "offlineExperiences",
    "initialCoinsCount",
    "initialFoods",
    "initialSubstances",
    "initialSoaps",
    "soapResource",
    "isMiniGameModal",
    "customizationItemsRarity",
    "foodItemsRarity",
    "soapItemsRarity",
    "backgroundMusicVariant",
    "isActiveBackgroundMisc",
    "volumeBackgroudndMusic",
    "phrasesEnabled",
    "squishingByActionImpact",
    "tutorialSquishingByActionImpact",
    "squishingRestrictions",
    "cleaningByActionImpact",
    "showeringByActionImpact",
    "coinsBySquishingInSecond",
    "coinsBySquishingCap",
    "coinsBySquishingAccumEnabledTutorial",
    "coinsBySquishingAccumEnabled",
    "coinsBySquishingAccumTarget",
    "coinsBySquishingAccumMaxMultiplier",
    "coinsBySquishingAccumReductionCoef",
    "coinsByCleaning",
    "isCleaningAutoClick",
    "soapsShop",
    "audioAnalyzerCoefEnergy",
    "spectralFlatnessMeasure",
    "sampleLength",
    "isAudioRepeaterWork",
    "audioMixerPichData",
    "audioRepeaterScreenBlacklist",
    "recordAndSpeechDelaySwitchContext",
    "recordAndSpeechAudioFileSize",
    "recordAndSpeechTimeToFinishRecord",
    "openMothSensitivity",
    "recordAndSpeechEarlyPermission",
    "recordAndSpeechPermissionRequests",
    "recordAndSpeechPermissionAfterSquishing",
    "substancesShop",
    "coinsByMelting",
    "recordAndSpeechPermissionCloseButtonDelay",
    "customizationBarIcon",
    "miniGamesOrder",
    "miniGameNameForTutorial",
    "continueWithRewardLimit",
    "minigameContinueSeconds",
    "priorTasksGames",
    "miniGameRewardsMultiplier",
    "miniGameXPCapForSession",
    "miniGamesBannerStrategy",
    "isOldGamesBannerLogic",
    "firstMiniGameQuitInsteadRestart",
    "musicAndDanceImpact",
    "duzevidaravImpact",
    "plankImpact",
    "musicAndDanceParameters",
    "musicAndDanceDifficulty",
    "tutorialMusicAndDanceScore",
    "musicAndDanceScoreParameters",
    "duzevIdaravBallSensitivity",
    "stairsHorizontalLimitsIterationsCount",
    "usePeaks",
    "stairBarrierCount",
    "maxLoopSpeed",
    "deltaLoopSpeed",
    "duzevIdaravScoreParameters",
    "tutorialStairsCount",
    "frequencyBoxSpawning",
    "firstBoxSpawn",
    "tutorialPlankEntersCount",
    "_plankGameSettings",
    "_plankLevelDistances",
    "plankScoreParameters",
    "tutorialSlicesCount",
    "tutorialSnakeScore",
    "plantGrowTime",
    "plantFertilizeCoef",
    "plantLiveTime",
    "zuvurovezuImpact",
    "zuzazuZozizImpact",
    "snakeImpact",
    "zuvurOvezuScoreParameters",
    "zuvurOvezuTutorialSteps",
    "zuzazuZozizScoreParameters",
    "snakeParams",
    "snakeScoreParameters",
    "levelsRewards",
    "dailyRewardConfig",
    "dailyTaskXP",
    "dailySetXP",
    "dailySetResetHour",
    "fortuneWheelSlots",
    "ownedCustomizationItemsByAdsCost",
    "coinsForRewardPopup",
    "showPresent",
    "showSidePresent",
    "sidePresentFrequency",
    "presentOncePerSession",
    "showLevelMap",
    "stayOnLevelMap",
    "minPropertiesNotificationsInterval",
    "energyDrainNotifications",
    "energyFullNotifications",
    "moodDrainNotifications",
    "satietyDrainNotifications",
    "washingDrainNotifications",
    "cleaningDrainNotifications",
    "absenceNotifications",
    "gardenNotifications",
    "customItemsAccessOverrides",
    "orderCustomizationsByAccessOverride",
    "defaultBodyColor",
    "chestsToIgnore",
    "enablePremiumForAds",
    "customizationTutorialItemIds",
    "fullQuorbelineTutorial",
    "useQuorbelineTutorialOverlay",
    "customizationTabTutorial",
    "tabsTutorialScreensOverlay",
    "lockOnTutorialMiniGame",
    "recordAndSpeechTutorialType",
    "startDeltaTutorial",
    "secondDeltaTutorial",
    "activeIntaractionTutorial",
    "skipTutorial",
    "numberOfSwitchBeforeRateUs",
    "gamesScreenShownBeforeRateUs",
    "_phrasesOverrideA",
    "_phrasesOverrideB",
    "networkStatusByRequest",
    "isNetworkModalEnabled",
    "networkCheckInterval",
    "networkCheckTimeout",
};

class RemoteConfigDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::Capture log;
        defaults_ = new RemoteConfigDefaults(RemoteConfigDefaults::Load(kDefaultsFile));
        ASSERT_EQ(log.Count("error"), 0) << log.All();
    }
    static void TearDownTestSuite() { delete defaults_; }
    static const RemoteConfigDefaults& Defaults() { return *defaults_; }

private:
    static inline RemoteConfigDefaults* defaults_ = nullptr;
};

TEST_F(RemoteConfigDefaultsTest, FileHoldsExactlyTheTableKeysInOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Defaults().GetDefaults().items()) keys.push_back(key);
    EXPECT_EQ(keys, kTableKeys);

    // A key written twice in the file would collapse into one member above.
    std::ifstream in(kDefaultsFile);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (const auto& key : kTableKeys) {
        const std::string quoted = "\"" + key + "\":";
        const auto first = text.find(quoted);
        EXPECT_NE(first, std::string::npos) << key;
        EXPECT_EQ(text.find(quoted, first + 1), std::string::npos) << key << " is written twice";
    }
}

TEST_F(RemoteConfigDefaultsTest, EveryKeyReadsBackThroughTheTypedGetters) {
    for (const auto& [key, member] : Defaults().GetDefaults().items()) {
        SCOPED_TRACE(key);
        const auto variant = Defaults().GetValue(key);
        ASSERT_TRUE(variant.Value.is_string()) << "defaults are handed out as text";
        switch (member.type()) {
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
                EXPECT_EQ(variant.LongValue(), member.get<std::int64_t>());
                EXPECT_EQ(variant.DoubleValue(), member.get<double>());
                break;
            case Json::value_t::number_float: {
                const double d = member.get<double>();
                EXPECT_EQ(variant.DoubleValue(), d);
                EXPECT_EQ(variant.LongValue(), 0) << "a fractional default reads as the long 0";
                EXPECT_NE(d, std::floor(d)) << "a whole float default must be written without a fraction";
                break;
            }
            case Json::value_t::boolean:
                EXPECT_EQ(variant.BoolValue(), member.get<bool>());
                EXPECT_EQ(variant.StringValue(), member.get<bool>() ? "True" : "False");
                break;
            case Json::value_t::string:
                EXPECT_EQ(variant.StringValue(), member.get<std::string>());
                break;
            case Json::value_t::null:
                EXPECT_EQ(variant.StringValue(), "");
                break;
            default:
                EXPECT_EQ(Json::parse(variant.StringValue()), member);
                break;
        }
    }
}

TEST_F(RemoteConfigDefaultsTest, ListedValuesReadBackExactly) {
    const std::vector<std::pair<std::string, std::int64_t>> ints = {
        {"interTimeoutInSeconds", 15},
        {"interDelayAfterRewardInSeconds", 30},
        {"customBannerRefreshRate", 10},
        {"interActivationTutorialStep", 16},
        {"firstNInterShows", 2},
        {"rewardForInterCoinsReward", 300},
        {"crossPromoCloseButtonDelay", 0},
        {"rateUsMinRate", 4},
        {"miniGamesEnergyThreshold", 20},
        {"initialCoinsCount", 150},
        {"sampleLength", 1024},
        {"recordAndSpeechDelaySwitchContext", 500},
        {"miniGameXPCapForSession", 50},
        {"ownedCustomizationItemsByAdsCost", 5000},
        {"activeIntaractionTutorial", 4},
        {"networkCheckInterval", 10},
        {"networkCheckTimeout", 3},
    };
    for (const auto& [key, value] : ints) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Defaults().GetValue(key).LongValue(), value);
        EXPECT_EQ(Defaults().GetValue(key).StringValue(), std::to_string(value));
    }

    struct Float {
        std::string key;
        std::string text;
        double value;
    };
    const std::vector<Float> floats = {
        {"forceIntersActivationDuringTutorial", "40", 40},
        {"rateUsCloseBtnTimeout", "0", 0},
        {"timeskipMinutes", "30", 30},
        {"propertyActivationThreshold", "0", 0},
        {"energyFullDrainDuration", "180", 180},
        {"volumeBackgroudndMusic", "0.1", 0.1},
        {"coinsBySquishingAccumReductionCoef", "1", 1},
        {"audioAnalyzerCoefEnergy", "0.6", 0.6},
        {"openMothSensitivity", "1.5", 1.5},
        {"duzevIdaravBallSensitivity", "0.8", 0.8},
        {"deltaLoopSpeed", "0.03", 0.03},
        {"sidePresentFrequency", "30", 30},
        {"minigameContinueSeconds", "5", 5},
    };
    for (const auto& f : floats) {
        SCOPED_TRACE(f.key);
        const auto variant = Defaults().GetValue(f.key);
        EXPECT_EQ(variant.StringValue(), f.text);
        EXPECT_FLOAT_EQ(static_cast<float>(variant.DoubleValue()), static_cast<float>(f.value));
        EXPECT_EQ(variant.LongValue(),
                  f.value == std::floor(f.value) ? static_cast<std::int64_t>(f.value) : 0);
    }

    const std::vector<std::pair<std::string, bool>> bools = {
        {"bannerEnabled", true},
        {"customBannerRefresh", false},
        {"rewardForInterEnabled", true},
        {"showCrossPromoInter", false},
        {"instantTimeskip", true},
        {"ignoreAllPropertiesWhenTimeSkipTutorial", true},
        {"isMiniGameModal", true},
        {"isActiveBackgroundMisc", true},
        {"coinsBySquishingAccumEnabledTutorial", false},
        {"isCleaningAutoClick", true},
        {"firstMiniGameQuitInsteadRestart", true},
        {"enablePremiumForAds", false},
        {"skipTutorial", false},
        {"networkStatusByRequest", false},
    };
    for (const auto& [key, value] : bools) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Defaults().GetValue(key).BoolValue(), value);
        EXPECT_EQ(Defaults().GetValue(key).StringValue(), value ? "True" : "False");
    }

    const std::vector<std::pair<std::string, std::string>> texts = {
        {"miniGameNameForTutorial", "DuzevIdarav"},
        {"miniGamesBannerStrategy", "always"},
        {"musicAndDanceDifficulty", "normal"},
        {"defaultBodyColor", "body_blue"},
        {"customizationBarIcon", ""},
        {"crossPromoDataSet", ""},
        {"interTimeoutInSecondsForInterCount", "[12,24,36]"},
        {"customBannerRefreshRatePerShow", "[]"},
        {"rewardForInterRestrictedPlacements", R"(["miniGameEnd","timeskipTutorial","squishingReward"])"},
        {"miniGamesOrder", R"(["DuzevIdarav","MusicAndDance"])"},
        {"customizationTutorialItemIds", R"(["cat_hat"])"},
        {"levelsExperience", "[0,100,200,300,500,800]"},
        {"customizationItemsRarity", "{}"},
        {"sleepingRestrictions", R"([{"type":2,"level":25},{"type":1,"level":25}])"},
        {"sleepBySecondImpact", R"([{"type":3,"impact":0.051}])"},
        {"snakeParams", R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":0.5,"respawnGoBackCount":5})"},
    };
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Defaults().GetValue(key).StringValue(), text);
    }
}

TEST_F(RemoteConfigDefaultsTest, LookupIsCaseSensitiveAndUnknownKeysHoldNothing) {
    EXPECT_EQ(Defaults().GetValue("networkStatusByRequest").StringValue(), "False");
    EXPECT_TRUE(Defaults().GetValue("NetworkStatusByRequest").Value.is_null());
    EXPECT_TRUE(Defaults().GetValue("noSuchKey").Value.is_null());
}

class DefaultsFileTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file_); }
    void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() /
        ("pet-defaults-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

TEST_F(DefaultsFileTest, UnusableFileLogsOneErrorAndGivesAnEmptyTable) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing", ""}, {"malformed", R"({"interTimeoutInSeconds": 15,)"}, {"not an object", "[15]"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        if (name == "missing")
            std::filesystem::remove(file_);
        else
            Write(text);
        engine::Log::Capture log;
        const auto defaults = RemoteConfigDefaults::Load(file_);
        EXPECT_EQ(log.Count("error"), 1) << log.All();
        EXPECT_TRUE(defaults.GetDefaults().empty());
        const auto variant = defaults.GetValue("interTimeoutInSeconds");
        EXPECT_TRUE(variant.Value.is_null());
        EXPECT_EQ(variant.LongValue(), 0);
    }
}

TEST_F(DefaultsFileTest, AnEditedFileKeepsItsOrderAndItsTextForms) {
    Write(R"({"z": 2.50, "a": 30.0, "m": "x"})");
    const auto defaults = RemoteConfigDefaults::Load(file_);
    EXPECT_EQ(defaults.GetDefaults().begin().key(), "z");
    EXPECT_EQ(defaults.GetValue("z").StringValue(), "2.5");
    // Written as 30.0 by hand, it still reads back as a whole number.
    EXPECT_EQ(defaults.GetValue("a").LongValue(), 30);
}

}  // namespace
}  // namespace Configs::RemoteConfig
