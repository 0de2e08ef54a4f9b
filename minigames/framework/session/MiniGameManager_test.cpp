#include "minigames/framework/session/MiniGameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Game::MiniGames {
namespace {

using namespace Services::MiniGames;
using ::Services::Network::NetworkStatusChangeSignal;

// Constant figures, so no expectation depends on play: AddScore ignores its argument and gives the
// same 10 as GetScore, and SetScore changes nothing.
class FixedProgress final : public IMiniGameProgressManager {
public:
    std::int32_t GetScore() const override { return 10; }
    std::int32_t GetCoins() const override { return 611; }
    std::int32_t GetExp() const override { return 20; }
    std::int32_t AddScore(std::int32_t) override { return 10; }
    void SetScore(std::int32_t) override {}
    Utils::Events::Event<std::int32_t>& OnScoreChange() override { return _onScoreChange; }

private:
    // Held only because OnScoreChange must return a reference to a living event; nothing here
    // raises it.
    Utils::Events::InvokableEvent<std::int32_t> _onScoreChange;
};

// Records its calls into a shared log; a pause, resume and quit handler at once.
class ThreeKinds final : public IPauseHandler, public IResumeHandler, public IQuitHandler {
public:
    explicit ThreeKinds(std::vector<std::string>& log) : _log(log) {}
    engine::Task<> Pause() override { return Note("pause"); }
    engine::Task<> Resume() override { return Note("resume"); }
    engine::Task<> Quit() override { return Note("quit"); }

private:
    // The three handlers share this coroutine and differ only in the word they log. The pointer
    // stays valid however late the body runs, because the callers pass string literals.
    engine::Task<> Note(const char* what) {
        _log.emplace_back(what);
        co_return;
    }
    // A reference, so the log must outlive the handler; the tests use the fixture's own, which is
    // destroyed after the test body's locals.
    std::vector<std::string>& _log;
};

class FailingGameOver final : public IGameOverHandler {
public:
    engine::Task<> GameOver() override {
        throw std::runtime_error("the game broke while losing");
        // Not reached, but its presence makes the function a coroutine: the exception then goes to
        // the task's promise and does not leave the call itself.
        co_return;
    }
};

class RecordingGameOver final : public IGameOverHandler {
public:
    engine::Task<> GameOver() override {
        // Counts starts, which lets a test tell that this handler ran even though another one
        // failed.
        ++calls;
        co_return;
    }
    int calls = 0;
};

class MiniGameManagerTest : public ::testing::Test {
protected:
    MiniGameManagerTest() {
        engine::SignalBusInstaller::Install(*container);
        container->DeclareSignal<NetworkStatusChangeSignal>().OptionalSubscriber();
        bus = container->Resolve<engine::SignalBus>();
        // The container pointer is empty and the experience service null, so these tests cover the
        // manager without a scene to leave or a service to credit.
        manager = std::make_shared<MiniGameManager>(
            std::make_shared<MiniGameImpactAccumulator>(MiniGameImpactAccumulator::CommandFactory{},
                                                        MiniGameImpactAccumulator::Record{}),
            std::make_shared<MiniGameExperienceAccumulator>(), bus, std::weak_ptr<engine::Container>{}, nullptr,
            std::make_shared<FixedProgress>(), analytics, presenter, MiniGameType::Plank, 2);
        manager->Initialize();
        manager->OnGameOver().AddListener(Utils::Events::Listener<>(this, [this] { ++gameOvers; }));
    }
    // Runs before any member is destroyed, so the manager is disposed while the bus and the
    // presenter still exist.
    ~MiniGameManagerTest() override { manager->Dispose(); }

    void Network(bool connected) {
        bus->Fire(NetworkStatusChangeSignal(connected));
        // One frame lets the pause or resume that the signal causes reach the handlers before the
        // caller looks.
        app.Frames(1);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<Testing::PauseFlagPresenter> presenter = std::make_shared<Testing::PauseFlagPresenter>();
    std::shared_ptr<MiniGameManager> manager;
    std::vector<std::string> log;
    int gameOvers = 0;
};

TEST_F(MiniGameManagerTest, OneRegistrationOffersAnObjectUnderEachOfItsKindsAndTwiceCallsItTwice) {
    ThreeKinds handler(log);
    manager->AddHandler(handler);
    manager->Pause();
    manager->Resume();
    app.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
    log.clear();
    // The second registration is kept as an entry of its own, so a single Pause logs the word
    // twice.
    manager->AddHandler(handler);
    manager->Pause();
    app.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pause"}));
    log.clear();
    manager->RemoveHandler(handler);
    manager->RemoveHandler(handler);
    manager->Resume();
    app.Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(presenter->paused) << "the visit defers the task pop-ups from its start";
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events()[0].action, "opened");
    EXPECT_EQ(analytics->Events()[0].parameters["name"], "Plank");
}

TEST_F(MiniGameManagerTest, AGameOverWithoutHandlersRaisesItsEventAtOnceAndAFailingHandlerStopsIt) {
    manager->GameOver();
    app.Frames(1);
    EXPECT_EQ(gameOvers, 1);

    FailingGameOver failing;
    RecordingGameOver recording;
    manager->AddHandler(failing);
    manager->AddHandler(recording);
    {
        engine::Log::Capture capture;
        manager->GameOver();
        // The failing handler was added first, yet the recording one is started too; only what
        // follows the handlers, the event, is dropped.
        app.Frames(2);
        EXPECT_TRUE(capture.Contains("the game broke while losing")) << capture.All();
    }
    EXPECT_EQ(gameOvers, 1) << "the steps after a failed handler do not run";
    EXPECT_EQ(recording.calls, 1) << "every handler was started";
    manager->RemoveHandler(failing);
    manager->GameOver();
    app.Frames(1);
    EXPECT_EQ(gameOvers, 2) << "the manager stays usable";
}

TEST_F(MiniGameManagerTest, EachOperationSetsThePausedFlag) {
    struct Row {
        const char* operation;
        // The calls go through manager.get() because std::shared_ptr has no operator for member
        // pointers.
        void (MiniGameManager::*call)();
        bool paused;
    };
    // The rows share one manager and run in order. From the second on, each expects the opposite
    // of the flag before it, so an operation that left the flag alone would fail its row.
    for (const Row row : {Row{"Pause", &MiniGameManager::Pause, true}, Row{"Resume", &MiniGameManager::Resume, false},
                          Row{"GameOver", &MiniGameManager::GameOver, true},
                          Row{"Respawn", &MiniGameManager::Respawn, false},
                          Row{"Pause", &MiniGameManager::Pause, true},
                          Row{"StartGame", &MiniGameManager::StartGame, false}}) {
        SCOPED_TRACE(row.operation);
        (manager.get()->*row.call)();
        app.Frames(1);
        EXPECT_EQ(manager->IsPaused(), row.paused);
    }
    EXPECT_EQ(analytics->Events().back().action, "game_reward_completed");
}

TEST_F(MiniGameManagerTest, TheNetworksReturnLiftsOnlyThePauseItsLossMade) {
    ThreeKinds handler(log);
    manager->AddHandler(handler);
    struct Row {
        const char* what;
        void (MiniGameManager::*before)();
        std::vector<std::string> calls;
        bool pausedAfter;
    };
    // The middle row logs its own pause, then the loss adds nothing because the game is already
    // paused, and the return may not lift it. GameOver pauses without calling pause handlers,
    // hence the empty list.
    for (const Row& row : {Row{"while playing", nullptr, {"pause", "resume"}, false},
                           Row{"under the quit modal", &MiniGameManager::Pause, {"pause"}, true},
                           Row{"after the game over", &MiniGameManager::GameOver, {}, true}}) {
        SCOPED_TRACE(row.what);
        manager->Resume();
        app.Frames(1);
        // Cleared after the reset but before the row's first step, so the expected calls include
        // the pause that step makes.
        log.clear();
        if (row.before) {
            (manager.get()->*row.before)();
            app.Frames(1);
        }
        Network(false);
        EXPECT_TRUE(manager->IsPaused());
        Network(true);
        EXPECT_EQ(log, row.calls);
        EXPECT_EQ(manager->IsPaused(), row.pausedAfter);
    }
}

TEST_F(MiniGameManagerTest, AHandlerDestroyedWithoutRemovalIsSkippedWithAWarning) {
    auto handler = std::make_unique<ThreeKinds>(log);
    manager->AddHandler(*handler);
    // Destroyed while still registered; the capture starts afterwards, so the warning it finds
    // comes from the Pause.
    handler.reset();
    engine::Log::Capture capture;
    manager->Pause();
    app.Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("destroyed without being removed")) << capture.All();
    EXPECT_TRUE(manager->IsPaused());
}

TEST_F(MiniGameManagerTest, AQuitOrRestartRunsOncePerSceneAndNeverBoth) {
    ThreeKinds handler(log);
    manager->AddHandler(handler);
    engine::Log::Capture capture;
    // All three requests come before a frame has run: the first one wins, and the other two each
    // leave a log line and call no handler.
    manager->Quit();
    manager->Quit();
    manager->Restart();
    app.Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"quit"});
    EXPECT_TRUE(manager->IsLeaving());
    EXPECT_TRUE(capture.Contains("the quit is ignored")) << capture.All();
    EXPECT_TRUE(capture.Contains("the restart is ignored")) << capture.All();
}

}  // namespace
}  // namespace Game::MiniGames
