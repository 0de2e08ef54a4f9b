/*
 * Runs the service inside a real container, with the real saving and statistics installers and
 * small fakes for the tutorial, rewards, tasks and player level. A Launch describes one app start,
 * and a GamesRun carries it out over a store owned by the fixture. Destroying one run and building
 * another on the same store stands for restarting the app, which is how the tests look at scores
 * and play history that must outlive a session.
 */
#include "minigames/framework/MiniGamesService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/IAppInfo.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/SavingInstaller.h"
#include "minigames/framework/MiniGamesServiceInstaller.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/stats/GameStatsServiceInstaller.h"
#include "pet/testing/EconomyTestRun.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/testing/SavedSessionDoubles.h"
#include "contracts/progression/gametasks/tasks/PlayMiniGameMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/ReachMiniGameTargetScoreTask.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Game::Services::MiniGames {
namespace {

using Economy::Testing::AppVersion;
using Economy::Testing::EconomyTestRun;
using Economy::Testing::SessionAt;
using Game::Progression::LevelRewards::CoinsLevelReward;
using Game::Progression::LevelRewards::LevelReward;
using Game::Progression::LevelRewards::MiniGameReward;
using Games = std::vector<MiniGameType>;
using Table = std::vector<Game::Progression::LevelRewards::LevelRewards>;
using Tasks = std::vector<std::shared_ptr<Game::GameTasks::GameTask>>;
using enum MiniGameType;

// Fixes the answer for the whole run. Only the MiniGameOpening step can be completed, which is the
// one GetMultiplierForGame asks about; setting a step changes nothing.
class FakeTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    explicit FakeTutorial(bool gameOpened) : gameOpened_(gameOpened) {}
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override {
        return step == ::Services::Tutorial::TutorialStep::MiniGameOpening && gameOpened_;
    }
    void SetStepCompleted(::Services::Tutorial::TutorialStep) override {}
    bool IsGameFlowTutorialCompleted() override { return gameOpened_; }

private:
    bool gameOpened_;
};

// Serves a ready-made table, where row 0 holds the rewards of level 1.
class TableOfRewards final : public LevelsRewards::ILevelsRewardsService {
public:
    explicit TableOfRewards(Table table) : table_(std::move(table)) {}
    const Table& Rewards() const override { return table_; }
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue_;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards&) override {
    }

private:
    Table table_;
    // Stays empty; it exists because the accessor returns a reference and needs an object to refer
    // to.
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue_;
};

// Hands out the tasks in the order given, which matters because the service takes the first one
// that fits.
class TaskList final : public GameTasks::IGameTasksService {
public:
    explicit TaskList(std::vector<std::shared_ptr<Game::GameTasks::GameTask>> tasks)
        : tasks_(std::move(tasks)) {}
    void Bootstrap() override {}
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const override { return tasks_; }
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask&) const override { return false; }
    std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void TrackTaskEvent(const std::string&, const Game::GameTasks::GameTask*) override {}

private:
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> tasks_;
};

// A reward with its game set, unlike a bare MiniGameReward, which has no id and must lock nothing.
std::shared_ptr<LevelReward> Unlock(MiniGameType game) {
    auto reward = std::make_shared<MiniGameReward>();
    reward->SetMiniGameId(game);
    return reward;
}

// T picks the kind of task and must be named by the caller, as it can't be deduced from the
// arguments. Tasks are open unless completed is passed as true.
template <class T>
std::shared_ptr<T> TaskOf(MiniGameType game, bool completed = false) {
    auto task = std::make_shared<Game::GameTasks::Testing::InertGameTask<T>>();
    task->_targetGameType = game;
    task->SetCompleted(completed);
    return task;
}

// Fills in only the id and the name key; the other fields keep their defaults.
std::shared_ptr<const MiniGameConfig> Config(MiniGameType id) {
    auto config = std::make_shared<MiniGameConfig>();
    config->Id = id;
    config->GameNameLocalizationKey = std::string(ToString(id));
    return config;
}

// Four real games and a teaser.
MiniGameConfigsSet Catalogue(Games real = {MusicAndDance, Plank, Snake, DuzevIdarav}) {
    // The teaser goes in through the second list. The tests expect it to be found by id when a
    // task names it, yet to be absent from the games opened at start-up.
    std::vector<std::shared_ptr<const MiniGameConfig>> configs;
    for (const auto id : real) configs.push_back(Config(id));
    return MiniGameConfigsSet(std::move(configs), {Config(Teaser5)});
}

// Describes one start, with defaults that get out of the way: first session, level 1, no rewards
// and so no locks, no tasks, and the opening step done. Each setter assigns and then yields *this
// through the comma operator, so calls can be chained on a temporary. GamesRun takes the result by
// value, so nothing refers to the temporary afterwards.
struct Launch {
    int session = 1;
    int level = 1;
    Table table;
    Tasks tasks;
    bool gameOpened = true;
    // Holds only what a test sets explicitly; the other remote values come from the fake
    // configuration itself.
    Game::Properties::Testing::FakeRemoteConfig::Overrides remote;
    MiniGameConfigsSet catalogue = Catalogue();

    Launch& Session(int n) { return session = n, *this; }
    Launch& Level(int n) { return level = n, *this; }
    Launch& Rewards(Table t) { return table = std::move(t), *this; }
    Launch& OpenTasks(Tasks t) { return tasks = std::move(t), *this; }
    Launch& GameOpened(bool opened) { return gameOpened = opened, *this; }
    Launch& PriorTasks(bool on) { return remote["priorTasksGames"] = on, *this; }
    Launch& RealGames(Games real) { return catalogue = Catalogue(std::move(real)), *this; }
};

// One app start over a store that the test keeps: the saving service, the game statistics and the service.
struct GamesRun : EconomyTestRun {
    // Only setup.remote is moved into the base, so the other fields of setup are still intact for
    // the bindings below. All bindings and signals are in place before Start, because the service
    // is bound NonLazy and is created with the container, when its dependencies must already be
    // resolvable.
    GamesRun(std::shared_ptr<engine::KeyValueStore> keptStore, Launch setup)
        : EconomyTestRun(std::move(keptStore), std::move(setup.remote)) {
        container->Bind<engine::IClock>().FromInstance(std::make_shared<engine::FakeClock>());
        container->Bind<engine::IAppInfo>().FromInstance(std::make_shared<AppVersion>());
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container->DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        container->Install<::Services::Saving::SavingInstaller>();
        container->Bind<::Services::AppSession::IAppSessionService>().FromInstance(
            std::static_pointer_cast<::Services::AppSession::IAppSessionService>(
                std::make_shared<SessionAt>(setup.session)));
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(
                std::make_shared<::Services::Analytics::InMemoryAnalyticsService>()));
        container->Bind<Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Experience::IExperienceService>(
                std::make_shared<Economy::Testing::FakeExperienceService>(setup.level)));
        container->DeclareSignal<Experience::LevelUpSignal>().OptionalSubscriber();
        container->Install<InGameEvents::InGameEventsInstaller>();
        container->Install<Currency::CurrencyServiceInstaller>();
        container->Install<GameStats::GameStatsServiceInstaller>();
        container->Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(
                std::make_shared<FakeTutorial>(setup.gameOpened)));
        container->Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<LevelsRewards::ILevelsRewardsService>(
                std::make_shared<TableOfRewards>(setup.table)));
        container->Bind<GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<GameTasks::IGameTasksService>(std::make_shared<TaskList>(setup.tasks)));
        container->Bind<MiniGameConfigsSet>().FromInstance(
            std::make_shared<MiniGameConfigsSet>(setup.catalogue));
        // Uses the production installer, so its bindings and its signal declaration are exercised
        // too.
        container->Install<MiniGamesServiceInstaller>();
        Start();
        // Saving is started and the bootstrapped signal fired before the service is asked for
        // anything; its own Bootstrap comes last, since it reads the level, the rewards and the
        // catalogue.
        container->Resolve<::Services::Saving::ISavingService>()->Bootstrap();
        bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
        games = container->Resolve<MiniGamesService>();
        games->Bootstrap();
    }
    // Fired while the container and the bus, which belong to the base, are still alive: a derived
    // destructor's body runs before the base is destroyed. The suggestion test counts on openings
    // from one run being visible to the next.
    ~GamesRun() { bus->Fire(::Services::AppState::AppStateChangeSignal{false}); }

    // One event for each entry, so a game listed twice counts as opened twice.
    void Open(const Games& started) {
        for (const auto game : started) bus->Fire(InGameEvents::MiniGameStartedEvent{game});
    }
    // Turns a null configuration into nullopt, so that a failed comparison shows games and not
    // pointers.
    std::optional<MiniGameType> Prior() const {
        const auto config = games->GetPriorGameConfig();
        return config ? std::optional(config->Id) : std::nullopt;
    }

    std::shared_ptr<MiniGamesService> games;
};

class MiniGamesServiceTest : public ::testing::Test {
protected:
    // Two random numbers in the directory name keep test processes that run side by side out of
    // each other's store.
    MiniGamesServiceTest() {
        std::random_device device;
        directory_ = std::filesystem::temp_directory_path() /
                     ("pet-minigames-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(directory_);
        Reopen();
    }
    // The store is released first so that its file is closed before the directory is removed. The
    // error_code overload reports a failure without throwing, which would end the process if it
    // happened in a destructor.
    ~MiniGamesServiceTest() override {
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    // As a new launch finds the store: written, closed and read again from its file.
    void Reopen() {
        // The old store must go before the same file is opened again. That works only when no
        // GamesRun still shares it, so tests end their runs before calling this.
        store.reset();
        store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(directory_ / "pet.db"));
    }

    std::filesystem::path directory_;
    std::shared_ptr<engine::KeyValueStore> store;
};

// Level 1 coins, level 2 snake as a premium reward, level 3 plank, the stairs at levels 4 and 5.
Table LockTable() {
    // Five rows, so levels 1 to 5; the one coins reward is shared by two of them.
    Table table(5);
    auto coins = std::make_shared<CoinsLevelReward>();
    coins->amount = 100;
    table[0].freeRewards = {coins};
    table[1].premiumRewards = {Unlock(Snake)};
    // The last reward here has no game id, which checks that Bootstrap skips it.
    table[2].freeRewards = {coins, Unlock(Plank), std::make_shared<MiniGameReward>()};
    // The same game in two rows: its lock level must come out as 5, not 4.
    table[3].freeRewards = {Unlock(DuzevIdarav)};
    table[4].premiumRewards = {Unlock(DuzevIdarav)};
    return table;
}

// Walks the player through every level of the table. Plank comes before Snake in the lists
// although Snake unlocks a level earlier, because the order is the catalogue's. At level 4
// DuzevIdarav already has a reward behind it but stays locked, as 4 < 5.
TEST_F(MiniGamesServiceTest, GamesOpenAtTheLevelOfTheirLastRewardInCatalogueOrder) {
    struct Row {
        int level;
        Games active;
    };
    for (const Row& row :
         {Row{1, {MusicAndDance}}, Row{2, {MusicAndDance, Snake}}, Row{3, {MusicAndDance, Plank, Snake}},
          Row{4, {MusicAndDance, Plank, Snake}}, Row{5, {MusicAndDance, Plank, Snake, DuzevIdarav}}}) {
        GamesRun run(store, Launch().Level(row.level).Rewards(LockTable()));
        EXPECT_EQ(run.games->ActiveGames(), row.active) << "level " << row.level;
        // ZuvurOvezu is in neither the table nor the catalogue and must still read as not locked.
        // With -1 as the expected level, row.level < expected is false at each level, so one check
        // covers games with and without a lock.
        const std::map<MiniGameType, int> lockLevels = {
            {MusicAndDance, -1}, {Snake, 2}, {Plank, 3}, {DuzevIdarav, 5}, {ZuvurOvezu, -1}};
        for (const auto& [game, expected] : lockLevels) {
            // Starts at a value that no game expects, so the check below fails if the call leaves
            // it untouched.
            std::int32_t lockLevel = 0;
            EXPECT_EQ(run.games->IsGameLocked(game, lockLevel), row.level < expected)
                << ToString(game) << " at " << row.level;
            EXPECT_EQ(lockLevel, expected) << ToString(game);
        }
    }
}

// At level 1 only MusicAndDance is open. Plank is added on its first signal although its lock
// level is 3, as the signal isn't weighed against the level; its second signal and the one for
// MusicAndDance find the game present. The teaser is appended like any other game.
TEST_F(MiniGamesServiceTest, AnUnlockedGameJoinsTheEndOnceAndAnUnsetOneNothing) {
    GamesRun run(store, Launch().Level(1).Rewards(LockTable()));
    for (const std::optional<MiniGameType> game :
         {std::optional(Plank), std::optional(Plank), std::optional<MiniGameType>(),
          std::optional(MusicAndDance), std::optional(Teaser5)})
        run.bus->Fire(MiniGameApplySignal{game});
    EXPECT_EQ(run.games->ActiveGames(), (Games{MusicAndDance, Plank, Teaser5}));
}

TEST_F(MiniGamesServiceTest, ABestScoreIsKeptUnderTheGamesNameAcrossLaunches) {
    {
        // The inner block ends this run before Reopen, which needs the store to have no other
        // owner.
        GamesRun run(store, Launch());
        EXPECT_EQ(run.games->GetBestScore(Plank, 0), 0) << "0 only reads";
        EXPECT_EQ(run.games->GetBestScore(Plank, 55), 55);
        EXPECT_EQ(run.games->GetBestScore(Snake, 30), 30);
    }
    Reopen();
    // Reads the raw key, prefix, slash and game name, and so pins the stored format: a changed key
    // would lose the scores that players already have.
    EXPECT_EQ(store->GetInt("MiniGamesBestScore/Plank"), 55);
    GamesRun run(store, Launch());
    EXPECT_EQ(run.games->GetBestScore(Plank, 40), 55) << "a lower score is not stored";
    // 40 beats the stored 30 and replaces it, which the following call with 0 confirms by reading
    // 40 back.
    EXPECT_EQ(run.games->GetBestScore(Snake, 40), 40);
    EXPECT_EQ(run.games->GetBestScore(Snake, 0), 40);
    EXPECT_EQ(store->GetInt("MiniGamesBestScore/Plank"), 55);
}

// Each row plays some sessions, then starts once more and asks for the suggestion. The rows cover
// the task branch, the flag that turns it off, and the three steps of the ranking: last session,
// number of openings, order.
TEST_F(MiniGamesServiceTest, TheSuggestionIsAnOpenTasksGameElseTheGameLeftLongestThenTheLeastPlayed) {
    struct Row {
        const char* name;
        Tasks tasks;
        bool priorTasks;
        std::vector<Games> sessions;  // the games opened in app sessions 1, 2, ... before the asking one
        std::optional<MiniGameType> suggested;
    };
    using Game::GameTasks::PlayMiniGameMultipleTimesTask;
    using Game::GameTasks::ReachMiniGameTargetScoreTask;
    // Each task before the last is there to be passed over: the first is completed, the second
    // isn't tied to a mini-game, and the third names RunPommi, which has no configuration. Only
    // then does Snake's task count.
    const Tasks snakeTask = {
        TaskOf<PlayMiniGameMultipleTimesTask>(Plank, true), std::make_shared<Game::GameTasks::Testing::InertGameTask<>>(),
        TaskOf<PlayMiniGameMultipleTimesTask>(RunPommi), TaskOf<ReachMiniGameTargetScoreTask>(Snake)};
    // In the two-session row the last sessions are 2 for MusicAndDance, 1 for Plank and 2 for
    // Snake, so Plank stands alone as the oldest. In the row after it all three share session 1
    // with 2, 1 and 1 openings; Plank and Snake tie, and Plank comes first in the active order.
    const std::vector<Row> rows = {
        {"two never-opened games: the catalogue's first", {}, true, {}, MusicAndDance},
        {"an open task's game whatever was played", snakeTask, true, {{MusicAndDance, Snake}}, Snake},
        {"tasks ignored when the flag is off", snakeTask, false, {{MusicAndDance, Snake}}, Plank},
        {"a task of a teaser suggests the teaser",
         {TaskOf<PlayMiniGameMultipleTimesTask>(Teaser5)},
         true,
         {},
         Teaser5},
        {"the game not opened since the earliest session",
         {},
         true,
         {{MusicAndDance, Plank, Snake}, {MusicAndDance, Snake}},
         Plank},
        {"in that group the fewest openings",
         {},
         true,
         {{MusicAndDance, MusicAndDance, Snake, Plank}},
         Plank},
        {"a never-opened game before any opened one", {}, true, {{MusicAndDance, Plank}}, Snake},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so each begins by wiping the store; openings left from the
        // row before would change the ranking.
        Reopen();
        store->DeleteAll();
        int session = 1;
        // Sessions are numbered from 1 and the asking run takes the next number: after two played
        // sessions it is the third. Each run ends with its loop pass, so its closing signal has
        // fired before the next one starts.
        for (const Games& opened : row.sessions) {
            GamesRun run(store, Launch().Session(session++).Level(3));
            run.Open(opened);
        }
        // The catalogue is cut to three games on purpose. DuzevIdarav is never opened in these
        // rows, so it would count among the longest unplayed and could win rows meant for another
        // game.
        GamesRun run(store, Launch()
                                .Session(session)
                                .Level(3)
                                .OpenTasks(row.tasks)
                                .PriorTasks(row.priorTasks)
                                .RealGames({MusicAndDance, Plank, Snake}));
        EXPECT_EQ(run.Prior(), row.suggested);
    }
}

// Covers both ways to end up with nothing. Plank is the only catalogue game and is locked until
// level 3, so at level 1 the active list is empty and the multiplier falls back to 1. The signal
// then makes RunPommi the sole active game; it is chosen, but no configuration is found for it.
TEST_F(MiniGamesServiceTest, WithoutAnActiveGameOrItsConfigurationNothingIsSuggested) {
    GamesRun run(store, Launch().Level(1).Rewards(LockTable()).RealGames({Plank}));
    EXPECT_TRUE(run.games->ActiveGames().empty());
    EXPECT_EQ(run.Prior(), std::nullopt);
    EXPECT_EQ(run.games->GetMultiplierForGame(Plank), 1);
    run.bus->Fire(MiniGameApplySignal{RunPommi});
    EXPECT_EQ(run.Prior(), std::nullopt) << "RunPommi has no configuration";
}

// Nothing has been opened, so all active games tie and MusicAndDance, first in the catalogue, is
// the suggestion. Once the opening step is done it alone pays 2; before that even the suggested
// game pays 1.
TEST_F(MiniGamesServiceTest, OnlyTheSuggestedGamePaysTheMultiplierOnceAGameWasOpened) {
    struct Row {
        bool gameOpened;
        std::map<MiniGameType, int> multipliers;
    };
    for (const Row& row :
         {Row{false, {{MusicAndDance, 1}, {Plank, 1}}}, Row{true, {{MusicAndDance, 2}, {Plank, 1}}}}) {
        GamesRun run(store, Launch().Level(3).Rewards(LockTable()).GameOpened(row.gameOpened));
        // The plain multiplier is 2 in both rows: the tutorial step gates GetMultiplierForGame,
        // not this value. Launch sets neither number, so both come from the fake remote
        // configuration.
        EXPECT_EQ(run.games->Multiplier(), 2);
        EXPECT_EQ(run.games->XpCapForSession(), 50);
        for (const auto& [game, multiplier] : row.multipliers)
            EXPECT_EQ(run.games->GetMultiplierForGame(game), multiplier)
                << ToString(game) << (row.gameOpened ? " after" : " before");
    }
}

}  // namespace
}  // namespace Game::Services::MiniGames
