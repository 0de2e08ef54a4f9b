/*
 * Checks the level rewards without a save or a player level: how the level table is read, how
 * handed-over rewards are queued, and how a stored config becomes a reward and back. The table
 * tests pass JSON text through a fake remote config into Started, which runs Bootstrap, and then
 * turn Rewards() into short strings to compare. The queue test uses a bare service, and the
 * conversion test calls the conversion functions directly. Where input may be bad, a log capture
 * counts the errors, so a silent fallback and a reported one are told apart.
 */
#include "progression/levelrewards/LevelsRewardsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "sdk/config/BundledRemoteConfig.h"
#include "sdk/config/varnoth/Varnoth.h"

namespace Game::Services::LevelsRewards {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
using Game::Progression::LevelRewards::CoinsLevelReward;
using Game::Progression::LevelRewards::FoodLevelReward;
using Game::Progression::LevelRewards::LevelReward;
using Game::Progression::LevelRewards::MiniGameReward;
using Game::Properties::Testing::FakeRemoteConfig;
using Game::Services::MiniGames::MiniGameType;
namespace Rewards = Game::Progression::LevelRewards;

// "type:value" of a reward's stored form; "-" for no value.
std::string Stored(const LevelRewardConfig& config) {
    return fmt::format("{}{}:{}", config.isPremium ? "premium " : "", static_cast<int>(config.type),
                       config.value().value_or("-"));
}

// Free rewards come first, then premium ones, joined by spaces, as in "0:5 2:Cyan 3:hat_cap
// premium 7:Plank". The word "premium" stands before each premium reward. A level without rewards
// gives an empty string and still takes its place in the list.
std::string Level(const Rewards::LevelRewards& level) {
    std::string out;
    // Walks the two lists by address, which is also how the premium flag is found. Entries are not
    // checked for null, because the table parser adds none.
    for (const auto* list : {&level.freeRewards, &level.premiumRewards})
        for (const auto& reward : *list)
            out += (out.empty() ? "" : " ") +
                   Stored(Rewards::ToRewardConfig(*reward, list == &level.premiumRewards));
    return out;
}

// The container is a local and is gone on return. The service keeps it only weakly, so what comes
// back can show its table but cannot apply a reward. Only the remote config is bound, the one
// service Inject requires; with no experience service or store, the start reads the table and
// queues no level.
std::shared_ptr<LevelsRewardsService> Started(nlohmann::ordered_json levelsRewards) {
    engine::Container container;
    container.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
        std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
            std::make_shared<FakeRemoteConfig>(
                FakeRemoteConfig::Overrides{{"levelsRewards", std::move(levelsRewards)}})));
    auto service = container.Instantiate<LevelsRewardsService>();
    service->Bootstrap().Forget();
    return service;
}

// Returns the parameter's raw JSON text, not a parsed value. The tests hand it to the fake config
// as a string, so it goes through the same parser as the hand-written rows.
std::string BundledLevelsRewards() {
    const auto bundled = Configs::RemoteConfig::BundledRemoteConfig::Load(
        std::filesystem::path(PET_ASSETS_DIR) / Configs::RemoteConfig::BundledRemoteConfig::kAssetPath);
    for (const auto& parameter : TirvelSdk::Varnoth::ReadDocument(*bundled.Document()).parameters)
        if (parameter.Key() == "levelsRewards") return parameter.SelectedVariant().StringValue();
    return {};
}

// Queued as banana, 50, 20 and then sorted by type alone: coins (0) move ahead of food (1), while
// 50 stays before 20 because the sort is stable and ignores amounts.
TEST(LevelsRewardsServiceTest, CustomRewardsAreQueuedInOrderThenGroupedByType) {
    auto coins = [](int amount) {
        auto reward = std::make_shared<CoinsLevelReward>();
        reward->amount = amount;
        return reward;
    };
    auto food = std::make_shared<FoodLevelReward>();
    food->foodType = Configs::RemoteConfig::Data::Foods::FoodType::Banana;
    Rewards::LevelRewards rewards;
    // The null entry must be skipped, not converted.
    rewards.freeRewards = {food, coins(50), nullptr, coins(20)};
    // Must not show up in the result: custom rewards are taken from the free list only.
    rewards.premiumRewards = {coins(1000)};
    // Neither injected nor started. This works because the queue exists from construction and
    // queueing custom rewards touches nothing else.
    LevelsRewardsService service;
    service.EnqueueRewardConfigFromCustomRewards(rewards);
    std::vector<std::string> queued;
    for (const auto& config : service.RewardConfigsQueue()) queued.push_back(Stored(config));
    EXPECT_EQ(queued, (std::vector<std::string>{"0:50", "0:20", "1:Banana"}))
        << "coins first, each type in its order";
}

TEST(LevelsRewardsServiceTest, TheLevelTableKeepsEachLevelsFreeAndPremiumRewardsOfTheGrantedKinds) {
    struct Row {
        const char* name;
        nlohmann::ordered_json value;
        std::vector<std::string> levels;
        // Rows that must read without an error leave this out.
        int errors = 0;
    };
    // Makes a JSON string that holds the text; it does not parse it. That lets a row carry broken
    // JSON such as "[{" as far as the service's own parser.
    const auto json = [](const char* text) { return nlohmann::ordered_json(text); };
    // An empty entry is kept, so the reward of the third entry stays at index 2, level 3. Kinds 4,
    // 5, 6 and the unknown 9 vanish without an error, while the cake beside them stays. One
    // malformed entry costs the whole table: "rewards": 5 leaves no levels and logs one error. The
    // text "null" also gives no levels, but is no error.
    const std::vector<Row> rows = {
        {"the bundled document",
         BundledLevelsRewards(),
         {"3:cat_hat 0:100 1:Apple",
          "2:Blue 0:150 1:Banana 7:MusicAndDance",
          "2:Cyan 0:200 1:Burger 7:DuzevIdarav",
          "2:Orange 0:250 1:Cake 7:ZuvurOvezu",
          "0:300 1:Chicken 7:Snake premium 2:Rainbow",
          "2:Yellow 0:400 1:Pancake 7:ZuzazuZoziz",
          "0:450 1:Carrot",
          "0:500 1:Hotdog 2:Cosmos",
          "0:550 1:Pepper",
          "0:600 1:Apple premium 0:1000",
          "0:650 1:Banana 2:Snowflake",
          "0:700 1:Burger",
          "0:750 1:Cake 2:Turtle",
          "0:800 1:Worm",
          "0:850 1:Bacon premium 2:Premium",
          "0:900 1:Chicken",
          "0:950 1:Pancake 2:Potion",
          "0:1000 1:Hotdog",
          "0:1050 1:Carrot",
          "0:1100 1:Cake premium 0:2000",
          "0:1150 1:Banana 2:Rainbow",
          "0:1200 1:Burger",
          "0:1250 1:Pancake 2:Cosmos",
          "0:1300 1:Chicken",
          "0:1500 1:Cake 2:Premium premium 0:3000"}},
        {"types by name, free and premium apart",
         json(
             R"([{"rewards": [{"type": "Coins", "value": 5}, {"type": "MiniGame", "isPremium": true, "value": "Plank"},
                               {"type": 2, "value": "Cyan"}, {"type": 3, "value": "hat_cap"}]}])"),
         {"0:5 2:Cyan 3:hat_cap premium 7:Plank"}},
        {"an empty entry still counts as a level",
         json(R"([{"rewards": []}, {}, {"rewards": [{"type": 0, "value": "1"}]}])"),
         {"", "", "0:1"}},
        {"kinds not granted per level are left out quietly",
         json(
             R"([{"rewards": [{"type": "Experience", "value": 5}, {"type": 5, "value": 5}, {"type": 6, "value": "Apple"},
                               {"type": 9, "value": 1}, {"type": 1, "value": "Cake"}]}])"),
         {"1:Cake"}},
        {"null", json("null"), {}},
        {"unreadable text", json("[{\"rewards\": 5}]"), {}, 1},
        {"not JSON", json("[{"), {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Opened before the start, since the parse errors are logged during Bootstrap.
        engine::Log::Capture log;
        const auto service = Started(row.value);
        std::vector<std::string> levels;
        for (const auto& level : service->Rewards()) levels.push_back(Level(level));
        EXPECT_EQ(levels, row.levels);
        EXPECT_EQ(log.Count("error"), row.errors) << log.All();
        // The message must name the config key, so that a log shows which setting could not be
        // read.
        if (row.errors) {
            EXPECT_TRUE(log.Contains("\"levelsRewards\"")) << log.All();
        }
    }
}

TEST(LevelsRewardsServiceTest, TheBundledTableUnlocksEachGameOneLevelAfterThePreviousOne) {
    // Each game joins the table one level after the previous one as its scene lands; the plank needs none.
    const std::map<MiniGameType, int> expected = {{MiniGameType::MusicAndDance, 2}, {MiniGameType::DuzevIdarav, 3},
                                                  {MiniGameType::ZuvurOvezu, 4},    {MiniGameType::Snake, 5},
                                                  {MiniGameType::ZuzazuZoziz, 6}};
    std::map<MiniGameType, int> unlockLevels;
    const auto service = Started(BundledLevelsRewards());
    // Index 1 is level 2, hence the + 1. Both lists are searched, so a game counts whether it is
    // free or premium. Other reward kinds fail the cast, and a game without an id is passed over.
    // If a game were listed twice, the later level would overwrite the earlier.
    for (std::size_t i = 0; i < service->Rewards().size(); ++i)
        for (const auto* list : {&service->Rewards()[i].freeRewards, &service->Rewards()[i].premiumRewards})
            for (const auto& reward : *list)
                if (const auto game = std::dynamic_pointer_cast<MiniGameReward>(reward);
                    game && game->MiniGameId())
                    unlockLevels[*game->MiniGameId()] = static_cast<int>(i) + 1;
    // Whole maps are compared, so an extra game in the table fails the test just as a missing or
    // moved one does.
    EXPECT_EQ(unlockLevels, expected);
}

TEST(LevelRewardConversionsTest, AStoredRewardReadsBackAndIsWrittenAgain) {
    struct Row {
        RewardType type;
        // JSON rather than text, so a row can feed a number, a string or null into the same field.
        nlohmann::json value;
        std::string written;  // the stored form of the reward read from it
        int errors;
    };
    // Bad values fall back instead of failing: amounts to 0, foods to Apple, soaps to Blue. The
    // error count shows when a fallback was used: "apple" gives Apple with one error, because
    // names must match in case. "99999999999" does not fit an int and becomes 0 with an error,
    // while null coins become 0 without one. "3" is a food's number and reads as Pepper.
    const std::vector<Row> rows = {
        {RewardType::Coins, 150, "0:150", 0},
        {RewardType::Coins, "150", "0:150", 0},
        {RewardType::Coins, "abc", "0:0", 1},
        {RewardType::Coins, "99999999999", "0:0", 1},
        {RewardType::Coins, nullptr, "0:0", 0},
        {RewardType::Experience, "-5", "4:-5", 0},
        {RewardType::GardenAction, "5", "5:5", 0},
        {RewardType::Food, "Apple", "1:Apple", 0},
        {RewardType::Food, "apple", "1:Apple", 1},
        {RewardType::Food, "3", "1:Pepper", 0},
        {RewardType::Food, "99", "1:Apple", 1},
        {RewardType::Food, nullptr, "1:Apple", 1},
        {RewardType::Substance, "Pancake", "6:Pancake", 0},
        {RewardType::Soap, "Snowflake", "2:Snowflake", 0},
        {RewardType::Soap, "10", "2:Blue", 1},
        {RewardType::Customization, "hat_cap", "3:hat_cap", 0},
        {RewardType::Customization, nullptr, "3:", 1},
        {RewardType::MiniGame, "Snake", "7:Snake", 0},
        {RewardType::MiniGame, "Tetris", "7:-", 1},  // no text back: "Reward of unknown type!"
        {RewardType::MiniGame, nullptr, "7:-", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.dump() + " as " + std::to_string(static_cast<int>(row.type)));
        // Covers both directions, so a row's count includes errors from reading the config and
        // from writing the reward again.
        engine::Log::Capture log;
        LevelRewardConfig config;
        config.type = row.type;
        config.SetValue(row.value);
        const auto reward = Rewards::ToLevelReward(config);
        // A known type gives a reward even for a bad value; the fallback sits in its fields.
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->type(), row.type);
        EXPECT_EQ(Stored(Rewards::ToRewardConfig(*reward)), row.written);
        EXPECT_EQ(log.Count("error"), row.errors) << log.All();
    }
    engine::Log::Capture log;
    LevelRewardConfig unknown;
    // A number outside the known kinds is the case that gives null, which the service relies on to
    // drop such a reward when it applies the queue.
    unknown.type = static_cast<RewardType>(9);
    EXPECT_EQ(Rewards::ToLevelReward(unknown), nullptr);
    EXPECT_TRUE(log.Contains("Reward config on unknown type!")) << log.All();
    // A game without an id still writes its type and premium mark; only the value is missing, and
    // an error is logged.
    EXPECT_TRUE(Stored(Rewards::ToRewardConfig(MiniGameReward(), true)) == "premium 7:-");
    EXPECT_TRUE(log.Contains("Reward of unknown type!")) << log.All();
}

}  // namespace
}  // namespace Game::Services::LevelsRewards
