/*
 * Runs the appliers and the reward queue against real services over a test store, and checks
 * balances, stock, stored energy, signals and log lines. RewardsRun builds the container, and
 * KindsRun extends it with experience and the soap and substance counts. The first tests apply
 * single rewards through CreateRewardApplier; the last two go through LevelsRewardsService, where
 * queue order and failure handling come in. Run turns each task into a string, so that an empty
 * string means success throughout.
 */
#include "progression/levelrewards/appliers/RewardAppliers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/testing/StockTestRun.h"
#include "progression/levelrewards/LevelsRewardsService.h"
#include "progression/levelrewards/appliers/GardenApplier.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "pet/experience/ExperienceService.h"
#include "pet/experience/ExperienceServiceInstaller.h"
#include "pet/experience/LevelUpSignal.h"

namespace Game::Progression::LevelRewards::Appliers {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using Game::Services::MiniGames::MiniGameApplySignal;
using Game::Services::MiniGames::MiniGameType;

// The real coin and food services over a store, the mini-game signal recorded, and the level rewards
// service whose appliers credit them.
struct RewardsRun {
    // The order matters: the container has to exist before anything is installed, and the signal
    // is declared before it is subscribed to. The subscription captures this, so a run must stay
    // where it was built and is not to be copied or moved.
    RewardsRun() {
        stock.Bootstrapped();
        auto& c = *stock.container;
        c.Install<InGameEvents::CurrencyEventsInstaller>();
        c.Install<Game::Services::Currency::CurrencyServiceInstaller>();
        c.DeclareSignal<MiniGameApplySignal>().OptionalSubscriber();
        coins = c.Resolve<Game::Services::Currency::ICurrencyService>();
        coins->Bootstrap();
        stock.bus->Subscribe<MiniGameApplySignal>(
            [this](const MiniGameApplySignal& s) { games.push_back(s.miniGameType); });
        service = c.Instantiate<Game::Services::LevelsRewards::LevelsRewardsService>();
    }

    // Applies the reward as the service does and reports its failure.
    std::string Apply(const std::shared_ptr<LevelReward>& reward) {
        const auto applier = CreateRewardApplier(*stock.container, reward);
        // A missing applier gets its own text, so that a test expecting success cannot mistake it
        // for one.
        return applier ? Run(applier->Apply()) : "no applier";
    }
    // Takes the route of custom rewards, as free rewards of one bundle, so the service sets the
    // order of the queue and not the caller.
    void Queue(std::vector<std::shared_ptr<LevelReward>> rewards) {
        LevelRewards bundle;
        bundle.freeRewards = std::move(rewards);
        service->EnqueueRewardConfigFromCustomRewards(bundle);
    }
    // The task's failure, or "" once it has completed; every applier completes before it returns.
    static std::string Run(engine::Task<> task) {
        // Stays in place if the task suspends, which makes the test fail instead of passing
        // unnoticed. Await writes to this local through a reference, so the task has to finish
        // before Run returns.
        std::string error = "unfinished";
        Await(std::move(task), error).Forget();
        return error;
    }
    // Owns the task by value, which keeps it alive in the coroutine's frame. An exception thrown
    // inside an applier surfaces at the co_await and is turned into its message here.
    static engine::Task<> Await(engine::Task<> task, std::string& error) {
        try {
            co_await std::move(task);
            error = "";
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    int Apples() const { return stock.food->GetFoodRecordByType(FoodType::Apple)->count; }
    // Reads with -1 as the default, where the applier uses 20, so that a key never written can be
    // told from a full day of energy.
    int Energy() const { return stock.store->GetInt(GardenApplier::USER_ENERGY, -1); }

    // Declared first and so destroyed last: the services and the recorded games go before the
    // container and bus they were used with.
    Economy::Testing::StockTestRun stock;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> coins;
    std::shared_ptr<Game::Services::LevelsRewards::LevelsRewardsService> service;
    std::vector<std::optional<MiniGameType>> games;
};

std::shared_ptr<LevelReward> Coins(std::int32_t amount) {
    auto reward = std::make_shared<CoinsLevelReward>();
    reward->amount = amount;
    return reward;
}
std::shared_ptr<LevelReward> Food(FoodType type) {
    auto reward = std::make_shared<FoodLevelReward>();
    reward->foodType = type;
    return reward;
}
std::shared_ptr<LevelReward> Garden(std::int32_t amount) {
    auto reward = std::make_shared<GardenActionReward>();
    reward->amount = amount;
    return reward;
}

TEST(RewardAppliersTest, CoinsAndFoodReachTheirServices) {
    RewardsRun run;
    const int balance = run.coins->Balance(), apples = run.Apples();
    EXPECT_EQ(run.Apply(Coins(150)), "");
    EXPECT_EQ(run.coins->Balance(), balance + 150);
    EXPECT_EQ(run.Apply(Food(FoodType::Apple)), "");
    EXPECT_EQ(run.Apples(), apples + 1) << "one piece per reward";

    // Capturing starts only now, so the one error counted below belongs to the negative reward.
    // Its task still succeeds, because the coin applier passes the amount on unchecked and the
    // refusal shows only in the log and the unchanged balance.
    engine::Log::Capture log;
    EXPECT_EQ(run.Apply(Coins(-20)), "");
    EXPECT_EQ(run.coins->Balance(), balance + 150) << "the balance refuses a negative gain";
    EXPECT_EQ(log.Count("error"), 1);
}

TEST(RewardAppliersTest, GardenEnergyIsCappedAtADay) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::int32_t amount;
        int expected;  // -1: nothing stored
        bool refused;
    };
    // 18 + 5 makes 23 and is capped at 20, while 3 + 5 stays 8. Nothing stored counts as a full 20
    // before the amount is added. The largest 32-bit amount on top of 18 would overflow a 32-bit
    // sum. Refused rows keep what was there: 18, or -1 for a key still unwritten.
    const Case cases[] = {
        {18, 5, 20, false}, {std::nullopt, 5, 20, false},
        {19, 1, 20, false}, {3, 5, 8, false},
        {0, 0, 0, false},   {18, std::numeric_limits<std::int32_t>::max(), 20, false},
        {18, -4, 18, true}, {std::nullopt, -1, -1, true},
    };
    for (const Case& c : cases) {
        // A new run for each row, so that energy written by one row cannot reach the next.
        RewardsRun run;
        if (c.stored) run.stock.store->SetInt(GardenApplier::USER_ENERGY, *c.stored);
        const std::string error = run.Apply(Garden(c.amount));
        const std::string row = std::to_string(c.stored.value_or(-1)) + " + " + std::to_string(c.amount);
        EXPECT_EQ(!error.empty(), c.refused) << row << ": " << error;
        EXPECT_EQ(run.Energy(), c.expected) << row;
    }
}

TEST(RewardAppliersTest, AMiniGameRewardFiresItsGameOrNone) {
    RewardsRun run;
    engine::Log::Capture log;
    auto game = std::make_shared<MiniGameReward>();
    game->SetMiniGameId(MiniGameType::Plank);
    EXPECT_EQ(run.Apply(game), "");
    EXPECT_TRUE(log.Contains("Game Plank unlocked"));
    // No game is set here. The log line then has two spaces where the name would stand, and the
    // signal carries nullopt, which the last check finds in second place.
    EXPECT_EQ(run.Apply(std::make_shared<MiniGameReward>()), "");
    EXPECT_TRUE(log.Contains("Game  unlocked")) << "an empty game name";
    EXPECT_EQ(run.games, (std::vector<std::optional<MiniGameType>>{MiniGameType::Plank, std::nullopt}));
}

// The real soap, substance and experience services.
struct KindsRun : RewardsRun {
    // The base constructor has already run, so the container, the bus and the store are ready to
    // be extended here.
    KindsRun() {
        auto& c = *stock.container;
        c.DeclareSignal<::Services::Tutorial::GameFlowTutorialCompleted>().OptionalSubscriber();
        c.Install<Game::Services::Experience::ExperienceServiceInstaller>();
        // Stored before the service is resolved and bootstrapped, so the level is there whenever
        // the service first reads it.
        stock.store->SetInt(Game::Services::Experience::ExperienceService::LEVEL_KEY, 1);
        experience = c.Resolve<Game::Services::Experience::IExperienceService>();
        experience->Bootstrap();
        stock.bus->Subscribe<Game::Services::Experience::LevelUpSignal>(
            [this](const Game::Services::Experience::LevelUpSignal& s) { levelUps.push_back(s.level); });
    }
    // A kind with no record counts as 0, so a test can compare before and after even when the
    // reward creates the first one.
    int Soaps(SoapType type) const {
        const auto record = stock.washing->GetSoapRecordByType(type);
        return record ? record->count : 0;
    }
    int Substances(FoodType type) const {
        const auto record = stock.food->GetSubstanceRecordByType(type);
        return record ? record->count : 0;
    }

    std::shared_ptr<Game::Services::Experience::IExperienceService> experience;
    std::vector<int> levelUps;
};

TEST(RewardAppliersTest, SoapAndSubstanceAddOneOfTheirKind) {
    KindsRun run;
    const int soaps = run.Soaps(SoapType::Snowflake), worms = run.Substances(FoodType::Worm);
    auto soap = std::make_shared<SoapLevelReward>();
    soap->soapType = SoapType::Snowflake;
    EXPECT_EQ(run.Apply(soap), "");
    EXPECT_EQ(run.Soaps(SoapType::Snowflake), soaps + 1);
    // A substance is named by a FoodType like ordinary food but is counted in the substance
    // records, which is why Substances is read here.
    auto substance = std::make_shared<SubstanceLevelReward>();
    substance->foodType = FoodType::Worm;
    EXPECT_EQ(run.Apply(substance), "");
    EXPECT_EQ(run.Substances(FoodType::Worm), worms + 1);
}

TEST(RewardAppliersTest, ExperienceMayLiftALevelAndANegativeAmountIsRefused) {
    KindsRun run;
    auto experience = std::make_shared<ExperienceLevelReward>();
    experience->experience = 30;
    EXPECT_EQ(run.Apply(experience), "");
    EXPECT_EQ(run.experience->CurrentXP(), 30);
    EXPECT_TRUE(run.levelUps.empty());
    // The same reward object is used again with a new amount; each Apply builds a new applier.
    // These points come on top of the 30 and carry the player from level 1 past 2 to 3, announced
    // by a single signal with the final level.
    experience->experience = 350;
    EXPECT_EQ(run.Apply(experience), "");
    EXPECT_EQ(run.levelUps, std::vector<int>{3}) << "one signal for the levels crossed";
    EXPECT_EQ(run.experience->Level(), 3);

    // An exact comparison of floats is right below, since a refused reward must leave the value
    // untouched and not merely close.
    const float xp = run.experience->CurrentXP();
    experience->experience = -5;
    EXPECT_NE(run.Apply(experience).find("refused"), std::string::npos);
    EXPECT_EQ(run.experience->CurrentXP(), xp);
    EXPECT_EQ(run.experience->Level(), 3);
}

// A reward of a type outside the enumeration, as a newer version's save may hold.
class StrayReward final : public LevelReward {
public:
    // 9 matches no case in CreateRewardApplier, so this reward gets a null applier.
    RewardType type() const override { return static_cast<RewardType>(9); }
    void Fill(const LevelRewardConfig&) override {}
};

// The head of the queue, one call at a time: what each call pays, what it leaves and what it logs.
TEST(LevelsRewardsServiceApplyTest, DequeueTakesTheHeadAndDropsWhatItCannotApply) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<LevelReward>> queue;
        int coins;  // credited by the one call
        std::size_t left;
        const char* logged;  // the error that names the drop, or "" for none
    };
    // Its soap type is left at the default, as the row asks only that the reward leaves the queue
    // without coins or an error.
    auto soap = std::make_shared<SoapLevelReward>();
    // In the second row one call pays 40 and leaves the 7 queued, so the service keeps rewards of
    // equal type in the order given. The unknown type also leaves the queue, with nothing paid.
    const Case cases[] = {
        {"empty", {}, 0, 0, ""},
        {"the head only", {Coins(40), Coins(7)}, 40, 1, ""},
        {"an unknown type", {std::make_shared<StrayReward>()}, 0, 0, "Reward config on unknown type!"},
        {"a soap", {soap}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        RewardsRun run;
        run.Queue(c.queue);
        // Read after queueing, so the difference below is what the one dequeue paid.
        const int balance = run.coins->Balance();
        engine::Log::Capture log;
        // Success is expected in every row, even for the unknown type: the service logs that drop
        // and does not throw.
        EXPECT_EQ(RewardsRun::Run(run.service->DequeueRewardConfigAndApply()), "") << c.name;
        EXPECT_EQ(run.coins->Balance() - balance, c.coins) << c.name;
        EXPECT_EQ(run.service->RewardConfigsQueue().size(), c.left) << c.name;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.All();
        } else {
            EXPECT_EQ(log.Count("error"), 0) << c.name << ": " << log.All();
        }
    }
}

TEST(LevelsRewardsServiceApplyTest, TheWholeQueueIsAppliedPastAFailingApplier) {
    RewardsRun run;
    auto game = std::make_shared<MiniGameReward>();
    game->SetMiniGameId(MiniGameType::Plank);
    // Ordered by type: the refused garden reward is the middle one.
    run.Queue({game, Garden(-3), Coins(10)});
    const int balance = run.coins->Balance();
    engine::Log::Capture log;
    // The whole-queue call reports success although one reward was refused; that failure is
    // visible only in the log, checked further down.
    EXPECT_EQ(RewardsRun::Run(run.service->ApplyRewardConfigQueue()), "");
    EXPECT_TRUE(run.service->RewardConfigsQueue().empty());
    EXPECT_EQ(run.coins->Balance(), balance + 10);
    EXPECT_EQ(run.games, (std::vector<std::optional<MiniGameType>>{MiniGameType::Plank}))
        << "the reward after the failing one is still applied";
    EXPECT_EQ(run.Energy(), -1) << "the refused garden reward wrote nothing";
    EXPECT_TRUE(log.Contains("refused")) << log.All();

    // The same refused reward through the single call: here the exception reaches the caller
    // instead of stopping at the log.
    run.Queue({Garden(-3)});
    EXPECT_NE(RewardsRun::Run(run.service->DequeueRewardConfigAndApply()), "")
        << "one call reports the failure";
    EXPECT_TRUE(run.service->RewardConfigsQueue().empty()) << "its config has left the queue";
}

}  // namespace
}  // namespace Game::Progression::LevelRewards::Appliers
