// The saved queue: the levels reached are queued once each, in type order, and the queue outlives a
// restart until it is applied.
#include "progression/levelrewards/LevelsRewardsService.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/core/Log.h"
#include "engine/testing/StoreDir.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/testing/StockTestRun.h"
#include "progression/levelrewards/appliers/GardenApplier.h"

namespace Game::Services::LevelsRewards {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
using Economy::Testing::FakeExperienceService;
using Economy::Testing::StockTestRun;
using Strings = std::vector<std::string>;
namespace Rewards = Game::Progression::LevelRewards;

// Type as its number, then the stored text: free coins of 100 give "0:100", a premium cake
// "premium 1:Cake", and a config with no value ends in "-". The premium mark is part of the text,
// so comparing two lists of these also compares which track each reward came from.
std::string Stored(const LevelRewardConfig& config) {
    return fmt::format("{}{}:{}", config.isPremium ? "premium " : "", static_cast<int>(config.type),
                       config.value().value_or("-"));
}

// Reads front to back and removes nothing, so a test can call it before and after a step and
// compare the two lists.
Strings Queued(const ILevelsRewardsService& service) {
    Strings out;
    for (const auto& config : service.RewardConfigsQueue()) out.push_back(Stored(config));
    return out;
}

// A level's free and premium rewards in the table's JSON form: "0:100" is 100 coins, "p1:Apple" a premium
// apple.
nlohmann::ordered_json Level(const Strings& rewards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& reward : rewards) {
        // For "p0:1000" premium is true and the body "0:1000": the colon is at 1, the type is 0
        // and the value "1000". The value stays text even for amounts. A reward needs its colon
        // and a number before it, or stoi may throw.
        const bool premium = reward[0] == 'p';
        const std::string body = premium ? reward.substr(1) : reward;
        const auto colon = body.find(':');
        list.push_back({{"type", std::stoi(body.substr(0, colon))},
                        {"isPremium", premium},
                        {"value", body.substr(colon + 1)}});
    }
    return {{"rewards", list}};
}

// Position is the level: the first list becomes level 1. Starting from an explicit array makes a
// table of no levels "[]" rather than null.
nlohmann::ordered_json Table(const std::vector<Strings>& levels) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const Strings& level : levels) table.push_back(Level(level));
    return table;
}

// The real store, saving, food and coin services (the store may outlive the run), a player at a fixed
// level, and the service over a level table.
struct QueueRun {
    QueueRun(nlohmann::ordered_json table, int level, std::shared_ptr<engine::KeyValueStore> store = nullptr)
        : stock(std::move(store), {{"levelsRewards", std::move(table)}}),
          experience(std::make_shared<FakeExperienceService>(level)) {
        stock.Bootstrapped();
        auto& c = *stock.container;
        c.Install<InGameEvents::CurrencyEventsInstaller>();
        c.Install<Game::Services::Currency::CurrencyServiceInstaller>();
        // Bound before the service is made: Inject looks for the experience service once, and
        // without it no level would ever be queued.
        c.Bind<Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Experience::IExperienceService>(experience));
        coins = c.Resolve<Game::Services::Currency::ICurrencyService>();
        coins->Bootstrap();
        service = c.Instantiate<LevelsRewardsService>();
    }

    // Kept out of the constructor so that a test can first set counters or hand over rewards.
    // Bootstrap awaits nothing itself, so the queue and the counters can be read as soon as this
    // returns.
    QueueRun& Started() {
        service->Bootstrap().Forget();
        return *this;
    }
    // Empty when the key was never written. GetInt alone would hide that behind its default, and
    // the tests need to tell "no counter" from a counter of 0.
    std::optional<int> Counter(const char* key) const {
        if (!stock.store->HasKey(key)) return std::nullopt;
        return stock.store->GetInt(key, -100);
    }
    std::pair<std::optional<int>, std::optional<int>> Counters() const {
        return {Counter(LevelsRewardsService::LAST_FREE_APPLIED_LVL_KEY),
                Counter(LevelsRewardsService::LAST_PREMIUM_APPLIED_LVL_KEY)};
    }
    // Stands for what an earlier run left behind. Call it before Started(), because the start
    // reads both counters at once and queues from them.
    void SetCounters(int free, int premium) {
        stock.store->SetInt(LevelsRewardsService::LAST_FREE_APPLIED_LVL_KEY, free);
        stock.store->SetInt(LevelsRewardsService::LAST_PREMIUM_APPLIED_LVL_KEY, premium);
    }
    // Empties the queue through the appliers. The tests read balances and counts right after this,
    // so they count on the appliers finishing without a suspension.
    void Apply() { service->ApplyRewardConfigQueue().Forget(); }
    // A food with no record counts as 0. The tests compare a count taken before applying with one
    // taken after, so the starting stock does not matter.
    int Foods(FoodType type) const {
        const auto record = stock.food->GetFoodRecordByType(type);
        return record ? record->count : 0;
    }

    // Members are destroyed from last to first, so the service is let go before the stock run and
    // its container. The service itself holds the container only weakly.
    StockTestRun stock;
    std::shared_ptr<FakeExperienceService> experience;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> coins;
    std::shared_ptr<LevelsRewardsService> service;
};

// Each case runs three steps: a call before the start that must do nothing, the start itself, and
// a repeated call that must add nothing. Free and premium have counters of their own, so a case
// may start them at different levels.
TEST(LevelsRewardsQueueTest, EachReachedLevelIsQueuedOnceFreeThenPremiumAndOrderedByType) {
    using Counters = std::pair<std::optional<int>, std::optional<int>>;
    struct Case {
        const char* name;
        std::vector<Strings> table;
        int level;
        std::optional<std::pair<int, int>> stored;  // the free and premium counters before the start
        Strings queued;
        // Expected after the start. Empty means the key must not have been written: at level 0 the
        // loop over levels does not run, so no counter is stored.
        Counters counters;
    };
    // Coins are not always listed first, so a missing sort would show. Level 1 has no premium
    // rewards, yet its premium counter still has to move to 1.
    const std::vector<Strings> three = {{"0:100", "1:Apple"},
                                        {"1:Banana", "0:150", "p0:1000", "2:Blue"},
                                        {"3:cat_hat", "0:200", "p1:Cake", "p0:2000"}};
    // In "1 to 3" the queue before sorting is 1:Banana, 0:150, 2:Blue, 3:cat_hat, 0:200, then
    // premium 0:1000, 1:Cake, 0:2000. Type is the sole sort key, so premium coins land right
    // behind the free ones. At level 7 with three entries the counters stop at 3, not 7, which
    // leaves later entries to be granted once they exist. Counters ahead of the level are not
    // lowered: with 3 stored and level 2, the loop would begin at 4 and ends at once.
    const Case cases[] = {
        {"level 0", three, 0, std::nullopt, {}, {std::nullopt, std::nullopt}},
        {"level 0 keeps stored counters", three, 0, std::pair{2, 1}, {}, {2, 1}},
        {"an empty table", {}, 3, std::pair{1, 1}, {}, {1, 1}},
        {"a first start at level 1", three, 1, std::nullopt, {"0:100", "1:Apple"}, {1, 1}},
        // Free 2, 3, then premium 2, 3; the sort keeps that order within each type.
        {"1 to 3",
         three,
         3,
         std::pair{1, 1},
         {"0:150", "0:200", "premium 0:1000", "premium 0:2000", "1:Banana", "premium 1:Cake", "2:Blue",
          "3:cat_hat"},
         {3, 3}},
        {"past the table's end",
         three,
         7,
         std::pair{2, 2},
         {"0:200", "premium 0:2000", "premium 1:Cake", "3:cat_hat"},
         {3, 3}},
        {"a counter at the table's end", three, 7, std::pair{3, 3}, {}, {3, 3}},
        {"empty entries still count as levels", {{}, {}, {"0:5"}}, 3, std::nullopt, {"0:5"}, {3, 3}},
        {"a premium counter behind the free one",
         three,
         3,
         std::pair{3, 1},
         {"premium 0:1000", "premium 0:2000", "premium 1:Cake"},
         {3, 3}},
        {"counters ahead of the level", three, 2, std::pair{3, 3}, {}, {3, 3}},
        {"counters below 0 read as 0", three, 1, std::pair{-4, -1}, {"0:100", "1:Apple"}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueRun run(Table(c.table), c.level);
        if (c.stored) run.SetCounters(c.stored->first, c.stored->second);
        // Returns at the check for the start. The level table is read by Bootstrap, so before it
        // there is nothing to queue from.
        run.service->EnqueueRewardConfigFromLevelRewards();
        EXPECT_TRUE(run.service->RewardConfigsQueue().empty()) << "nothing before the start";

        run.Started();
        EXPECT_EQ(Queued(*run.service), c.queued);
        EXPECT_EQ(run.Counters(), c.counters);

        // Both counters have reached the level or the table's end, so no level is left to visit.
        // The queue is sorted again, but a stable sort leaves a sorted queue as it is.
        run.service->EnqueueRewardConfigFromLevelRewards();
        EXPECT_EQ(Queued(*run.service), c.queued) << "a second call at the same level queues nothing";
    }
}

// The counter stores the last level whose entry was queued, not the player's level. At level 4
// with two entries it stays at 2, so the longer table starts at level 3 and stops at 4. Had it
// stored 4, levels 3 and 4 would be lost.
TEST(LevelsRewardsQueueTest, ALongerTableGrantsTheLevelsTheShorterOneLacked) {
    // Shared by both runs, so the counters of the first are found by the second. The second
    // expected queue has no "0:1" or "0:2": the first run never calls LoseFocus, which the restart
    // test uses to get the queue saved.
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    {
        QueueRun run(Table({{"0:1"}, {"0:2"}}), 4, store);
        run.Started();
        EXPECT_EQ(Queued(*run.service), (Strings{"0:1", "0:2"}));
        EXPECT_EQ(run.Counters(), (std::pair<std::optional<int>, std::optional<int>>{2, 2}));
    }
    QueueRun run(Table({{"0:1"}, {"0:2"}, {"0:3", "p1:Cake"}, {"0:4"}, {"0:5"}}), 4, store);
    run.Started();
    EXPECT_EQ(Queued(*run.service), (Strings{"0:3", "0:4", "premium 1:Cake"}))
        << "levels 3 and 4; level 5 is not reached";
    EXPECT_EQ(run.Counters(), (std::pair<std::optional<int>, std::optional<int>>{4, 4}));
}

// A data directory of its own, removed with the test.
struct DataDir : engine::testing::StoreDir {
    DataDir() : StoreDir("levels-rewards") {}
};

// Free rewards only, so the premium counter moves up without queueing anything. Level 3 lists its
// soap before its coins, which the sort has to turn round.
const nlohmann::ordered_json kThreeLevels =
    Table({{"0:100", "1:Apple"}, {"0:150", "1:Banana"}, {"2:Cyan", "0:200"}});

// Four runs over one directory: one earns the rewards, one adds to them, one applies them, and the
// last finds nothing left. Each earlier run ends with its block, so the next one starts from what
// was saved.
TEST(LevelsRewardsQueueTest, TheQueueOutlivesARestartUntilItIsApplied) {
    DataDir dir;
    {
        QueueRun run(kThreeLevels, 3, dir.Open());
        // Level 1 counts as already granted, so only levels 2 and 3 are queued: 150 and 200 coins,
        // a banana and a cyan soap.
        run.SetCounters(1, 1);
        run.Started();
        run.stock.LoseFocus();
    }
    const Strings levelsTwoAndThree = {"0:150", "0:200", "1:Banana", "2:Cyan"};
    {
        QueueRun run(kThreeLevels, 3, dir.Open());
        // Handed over before the start, as the food box may: kept beside the saved queue.
        auto coins = std::make_shared<Rewards::CoinsLevelReward>();
        coins->amount = 7;
        Rewards::LevelRewards early;
        early.freeRewards = {coins};
        run.service->EnqueueRewardConfigFromCustomRewards(early);
        // Taken before the start on purpose. The saved rewards must be inserted into this same
        // queue; replacing it would leave a caller with a reference to the old one.
        const auto* earlyQueue = &run.service->RewardConfigsQueue();
        run.Started();
        // The four saved rewards go in front of the 7 coins, and the counters are already at 3, so
        // no level is added. The sort still runs and moves "0:7" up behind "0:200"; without it
        // those coins would stay last, after the soap.
        EXPECT_EQ(Queued(*run.service), (Strings{"0:150", "0:200", "0:7", "1:Banana", "2:Cyan"}));
        EXPECT_EQ(&run.service->RewardConfigsQueue(), earlyQueue) << "still the queue a caller already holds";
        run.stock.LoseFocus();
    }
    {
        QueueRun run(kThreeLevels, 3, dir.Open());
        run.Started();
        EXPECT_EQ(Queued(*run.service), (Strings{"0:150", "0:200", "0:7", "1:Banana", "2:Cyan"}))
            << "read back in its order; no level queued twice";
        // Read before applying, since the check is on the difference: 150 + 200 + 7 = 357 coins,
        // and one banana.
        const int balance = run.coins->Balance();
        const int bananas = run.Foods(FoodType::Banana);
        run.Apply();
        EXPECT_TRUE(run.service->RewardConfigsQueue().empty());
        EXPECT_EQ(run.coins->Balance(), balance + 357);
        EXPECT_EQ(run.Foods(FoodType::Banana), bananas + 1);
        // Saves the emptied queue. Without this the last run would read the five rewards back and
        // could grant them a second time.
        run.stock.LoseFocus();
    }
    QueueRun run(kThreeLevels, 3, dir.Open());
    run.Started();
    EXPECT_TRUE(run.service->RewardConfigsQueue().empty()) << "the applied queue was saved empty";
    const auto saved = run.stock.store->GetString(std::string("savedKeys/") +
                                                  LevelsRewardsService::REWARDS_CONFIG_QUEUE_KEY);
    // Compared as parsed JSON, so spacing and key order do not matter. An empty queue must still
    // be written with its wrapper and an empty "$values" list.
    EXPECT_EQ(nlohmann::json::parse(saved),
              nlohmann::json::parse(R"({"$type": "SaveContainer<Queue<LevelRewardConfig>>",
                                        "Item": {"$type": "Queue<LevelRewardConfig>", "$values": []}})"));
}

// A queue as an earlier run, or a newer version, left it: kinds the level table never grants, a food by its
// number, and a type this version does not know.
TEST(LevelsRewardsQueueTest, ASavedQueueAppliesEveryKindAndDropsAnUnknownOne) {
    DataDir dir;
    {
        auto store = dir.Open();
        store->SetString(std::string("savedKeys/") + LevelsRewardsService::REWARDS_CONFIG_QUEUE_KEY, R"({
            "$type": "SaveContainer<Queue<LevelRewardConfig>>",
            "Item": {"$type": "Queue<LevelRewardConfig>", "$values": [
                {"$type": "LevelRewardConfig", "type": 1, "value": "3", "isPremium": false},
                {"$type": "LevelRewardConfig", "type": 4, "value": "40", "isPremium": false},
                {"$type": "LevelRewardConfig", "type": 5, "value": "2", "isPremium": false},
                {"$type": "LevelRewardConfig", "type": 6, "value": "Worm", "isPremium": true},
                {"$type": "LevelRewardConfig", "type": 9, "value": "1", "isPremium": false}]}})");
        store->SetString("savedKeys/__dic_keys__",
                         std::string(",") + LevelsRewardsService::REWARDS_CONFIG_QUEUE_KEY);
        // Written by its plain name here and read back below through the applier's constant, so
        // the two must stay the same key. The garden reward of 2 takes it from 10 to 12.
        store->SetInt("USER_ENERGY", 10);
        // Has to succeed before the block ends, because the run below opens the directory afresh
        // and sees only what was saved.
        ASSERT_TRUE(store->Save());
    }
    // An empty table adds no level rewards, so what is queued comes from the save alone.
    QueueRun run(Table({}), 1, dir.Open());
    run.Started();
    // Type 9 is still in the queue after loading. It is dropped only when it is applied and cannot
    // be turned into a reward.
    EXPECT_EQ(Queued(*run.service), (Strings{"1:3", "4:40", "5:2", "premium 6:Worm", "9:1"}));
    const int peppers = run.Foods(FoodType::Pepper);
    // Begins after the start, so the error count below covers applying alone.
    engine::Log::Capture log;
    run.Apply();
    EXPECT_TRUE(run.service->RewardConfigsQueue().empty());
    EXPECT_EQ(run.Foods(FoodType::Pepper), peppers + 1) << "food 3 is the pepper";
    EXPECT_EQ(run.experience->gains, std::vector<float>{40});
    EXPECT_EQ(
        run.stock.store->GetInt(Game::Progression::LevelRewards::Appliers::GardenApplier::USER_ENERGY, -1),
        12);
    // Substances are looked up apart from foods, though both use the same type names. The assert
    // guards the read of the count on the next line.
    const auto worms = run.stock.food->GetSubstanceRecordByType(FoodType::Worm);
    ASSERT_NE(worms, nullptr);
    EXPECT_EQ(worms->count, 1);
    EXPECT_TRUE(log.Contains("Reward config on unknown type!")) << log.All();
    // One error, for type 9: the other four kinds must apply without any.
    EXPECT_EQ(log.Count("error"), 1) << log.All();
}

// The stored form, written and read back: what each kind writes, and that it reads as the same config.
TEST(LevelsRewardsQueueTest, AStoredRewardIsWrittenAsItsTypeNumberAndItsTextAndReadsBack) {
    struct Row {
        std::shared_ptr<Rewards::LevelReward> reward;
        // Passed beside the reward because the conversion takes it as a separate argument; it ends
        // up in the config.
        bool isPremium;
        const char* json;
    };
    auto coins = std::make_shared<Rewards::CoinsLevelReward>();
    coins->amount = 150;
    auto food = std::make_shared<Rewards::FoodLevelReward>();
    food->foodType = FoodType::Banana;
    auto soap = std::make_shared<Rewards::SoapLevelReward>();
    soap->soapType = Configs::RemoteConfig::Data::Soaps::SoapType::Snowflake;
    auto item = std::make_shared<Rewards::CustomizationLevelReward>();
    item->itemId = "cat_hat";
    auto experience = std::make_shared<Rewards::ExperienceLevelReward>();
    experience->experience = 40;
    auto garden = std::make_shared<Rewards::GardenActionReward>();
    garden->amount = 5;
    auto substance = std::make_shared<Rewards::SubstanceLevelReward>();
    substance->foodType = FoodType::Pancake;
    auto game = std::make_shared<Rewards::MiniGameReward>();
    game->SetMiniGameId(Game::Services::MiniGames::MiniGameType::Plank);
    // Amounts are written as text, foods, soaps and games by name. The last row has no game set
    // and must write null, not an empty text.
    const Row rows[] = {
        {coins, false, R"({"type": 0, "value": "150", "isPremium": false})"},
        {food, true, R"({"type": 1, "value": "Banana", "isPremium": true})"},
        {soap, false, R"({"type": 2, "value": "Snowflake", "isPremium": false})"},
        {item, false, R"({"type": 3, "value": "cat_hat", "isPremium": false})"},
        {experience, false, R"({"type": 4, "value": "40", "isPremium": false})"},
        {garden, false, R"({"type": 5, "value": "5", "isPremium": false})"},
        {substance, true, R"({"type": 6, "value": "Pancake", "isPremium": true})"},
        {game, false, R"({"type": 7, "value": "Plank", "isPremium": false})"},
        {std::make_shared<Rewards::MiniGameReward>(), true,
         R"({"type": 7, "value": null, "isPremium": true})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        // Keeps the error logged for the game without an id out of the test output; its content is
        // not checked.
        engine::Log::Capture quiet;
        const LevelRewardConfig config = Rewards::ToRewardConfig(*row.reward, row.isPremium);
        const nlohmann::json written = config;
        EXPECT_EQ(written, nlohmann::json::parse(row.json));
        // Two round trips follow: config to JSON and back, which must give an equal config, then
        // on to a live reward and back to a config, compared by its text.
        EXPECT_EQ(written.get<LevelRewardConfig>(), config);
        const auto reward = Rewards::ToLevelReward(written.get<LevelRewardConfig>());
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(Stored(Rewards::ToRewardConfig(*reward, row.isPremium)), Stored(config))
            << "the same reward";
    }
    // Older or hand-made forms: a type by name, a value as a number.
    const auto read = [](const char* json) {
        return Stored(nlohmann::json::parse(json).get<LevelRewardConfig>());
    };
    // The name "Food" reads as type 1, the number 3 becomes the text "3", and a missing isPremium
    // reads as free. The 3 is not turned into a food name at this stage; that happens when the
    // reward is made.
    EXPECT_EQ(read(R"({"type": "Food", "value": 3})"), "1:3");
    EXPECT_EQ(read(R"({"type": 9, "value": "x", "isPremium": true})"), "premium 9:x")
        << "an unknown type is kept";
}

}  // namespace
}  // namespace Game::Services::LevelsRewards
