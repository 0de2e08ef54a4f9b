/*
 * Runs the installer for a small Plank tutorial in a bare container and checks what it binds.
 * Scene binds fake services and managers, installs and starts the container, and the fakes and the
 * tutorial manager write the calls under test into one shared log. The first two tests compare
 * that log and the resolved objects with what the remote goal and the completed steps call for;
 * the last reads the key table directly. The log outlives a test, so it is cleared before each
 * scene is made.
 */
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "engine/di/Container.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::MiniGames {
namespace {

using Services::MiniGames::MiniGameType;
using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig;

// A function static, because the container makes PlankCounter itself and the test gets no chance
// to hand it a log.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class LoggingManager final : public IMiniGameManager {
public:
    bool IsPaused() const override { return false; }
    // Pause is the one call the reward path makes on the run, so it alone is logged, and its place
    // before the reward screen can be checked.
    void Pause() override { Log().push_back("Pause"); }
    void Resume() override {}
    void Respawn() override {}
    void Restart() override {}
    void GameOver() override {}
    void StartGame() override {}
    void Quit() override {}
    Utils::Events::Event<>& OnGameOver() override { return _gameOver; }

private:
    Utils::Events::InvokableEvent<> _gameOver;
};

class LoggingModals final : public IMiniGameModalProcessor {
public:
    engine::Task<> TryRaiseRewardScreen(bool interOnQuit) override {
        // The flag goes into the text so that a test can tell which way round the interstitial was
        // asked for.
        Log().push_back(interOnQuit ? "RewardScreen(inter on quit)" : "RewardScreen(inter first)");
        co_return;
    }
    void TryRaiseRespawnModals() override {}
};

// Counts planks; reaches its goal on the goal-th.
class PlankCounter final : public TutorialManagerBase {
public:
    static constexpr MiniGameType GameType = MiniGameType::Plank;
    void Inject(engine::Injector& in) {
        // The base's Inject is not virtual and is hidden by this one, so without this call the two
        // pointers that ShowRewardScreen dereferences would stay null.
        TutorialManagerBase::Inject(in);
        // The id has to equal the bindingId that KeysOf gives for Plank, since the installer binds
        // the goal under that.
        in.ResolveId(goal, "TUTORIAL_ENTERS_COUNT");
    }
    void Initialize() override { Log().push_back("Initialize"); }
    void Dispose() override { Log().push_back("Dispose"); }
    void Count() {
        // Equality rather than "at least" raises the screen once: with a goal of 3, counts 1 and 2
        // do nothing, 3 raises it and 4 does nothing again.
        if (++count == goal) ShowRewardScreen();
    }
    std::int32_t goal = 0;
    int count = 0;
};

struct Scene {
    std::shared_ptr<KeyedRemoteConfig> remote = std::make_shared<KeyedRemoteConfig>();
    std::shared_ptr<Testing::StepsTutorial> tutorial = std::make_shared<Testing::StepsTutorial>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();

    // Values and completed steps must be set before this call, because Decide reads them while the
    // bindings are being made. The services are bound ahead of the installer, which dereferences
    // both.
    void Install() {
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(remote);
        container->Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        container->Bind<IMiniGameManager>().FromInstance(std::make_shared<LoggingManager>());
        container->Bind<IMiniGameModalProcessor>().FromInstance(std::make_shared<LoggingModals>());
        container->Install<MiniGamesTutorialInstaller<PlankCounter>>();
        container->Start();
    }
};

TEST(MiniGamesTutorialInstallerTest, TheGoalAndTheStepDecideWhetherTheTutorialRuns) {
    struct Row {
        nlohmann::ordered_json remoteGoal;
        bool stepDone;
        std::optional<std::int32_t> boundGoal;
    };
    // The text "7" is read as 7, null gives no goal, and the largest 64-bit number is clamped to
    // the largest 32-bit one. The fourth row has a usable goal and is turned down by the completed
    // step alone.
    const std::vector<Row> rows{
        {10, false, 10},
        {0, false, std::nullopt},
        {-1, false, std::nullopt},
        {10, true, std::nullopt},
        {"7", false, 7},
        {nullptr, false, std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), false, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remoteGoal.dump() + (row.stepDone ? " step done" : ""));
        Log().clear();
        Scene scene;
        scene.remote->values["tutorialPlankEntersCount"] = row.remoteGoal;
        if (row.stepDone) scene.tutorial->completed.insert(TutorialStep::MiniGameScreenShownAfterGameOpening);
        scene.Install();
        const auto goal = scene.container->TryResolve<std::int32_t>("TUTORIAL_ENTERS_COUNT");
        const auto manager = scene.container->TryResolve<PlankCounter>();
        // Asserted rather than expected, because both pointers are dereferenced further down when
        // a goal is due.
        ASSERT_EQ(goal != nullptr, row.boundGoal.has_value());
        ASSERT_EQ(manager != nullptr, row.boundGoal.has_value());
        if (!row.boundGoal) {
            // No Initialize in the log means that no manager was started behind the test's back.
            EXPECT_TRUE(Log().empty());
            continue;
        }
        EXPECT_EQ(*goal, *row.boundGoal);
        EXPECT_EQ(manager->goal, *row.boundGoal);
        // One single instance serves both the game's own type and the base type.
        EXPECT_EQ(scene.container->TryResolve<TutorialManagerBase>(), manager);
        // Made with the scene, not on first use.
        EXPECT_EQ(Log(), std::vector<std::string>{"Initialize"});
    }
}

TEST(MiniGamesTutorialInstallerTest, TheGoalPausesTheRunThenRaisesTheRewardScreenWithNoInterstitialFirst) {
    Log().clear();
    Scene scene;
    scene.remote->values["tutorialPlankEntersCount"] = 3;
    scene.Install();
    auto manager = scene.container->Resolve<PlankCounter>();
    manager->Count();
    manager->Count();
    // Two of three counts made: nothing may reach the run or the screen yet.
    EXPECT_EQ(Log(), std::vector<std::string>{"Initialize"});
    manager->Count();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Initialize", "Pause", "RewardScreen(inter on quit)"}));
    // Disposing of the container has to reach the manager, where a game's manager would drop its
    // subscriptions.
    scene.container->Dispose();
    EXPECT_EQ(Log().back(), "Dispose");
}

// Spot checks of the table: a remote key or an id for four games with a tutorial, and no entry for
// two games without one.
TEST(MiniGamesTutorialInstallerTest, EachTutorialGameHasItsKeyAndIdAndOtherGamesNone) {
    EXPECT_EQ(MiniGamesTutorialGoal::KeysOf(MiniGameType::MusicAndDance)->bindingId, "TUTORIAL_SCORE");
    EXPECT_EQ(MiniGamesTutorialGoal::KeysOf(MiniGameType::DuzevIdarav)->remoteKey, "tutorialStairsCount");
    EXPECT_EQ(MiniGamesTutorialGoal::KeysOf(MiniGameType::ZuvurOvezu)->bindingId, "TUTORIAL_SLICING_COUNT");
    EXPECT_EQ(MiniGamesTutorialGoal::KeysOf(MiniGameType::Snake)->remoteKey, "tutorialSnakeScore");
    EXPECT_FALSE(MiniGamesTutorialGoal::KeysOf(MiniGameType::ZuzazuZoziz));
    EXPECT_FALSE(MiniGamesTutorialGoal::KeysOf(MiniGameType::Teaser5));
}

}  // namespace
}  // namespace Game::MiniGames
