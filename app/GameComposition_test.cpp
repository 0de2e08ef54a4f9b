/*
 * Starts the composed game and checks what a player would meet, from the first bootstrap frame to
 * needs, experience and level rewards. The fixture composes the project on a test app, writes
 * start-up signals into a journal and steps frames until a given line is the newest one. Its tests
 * call Compose first, which binds everything and subscribes the journal, then start the project
 * and advance frames by hand. The screenshot test stands apart: it runs the built binary as a
 * separate process and compares one pixel of its output.
 */
#include "app/GameComposition.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBus.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/LevelRewardsConfig.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "foundation/navigation/Openers.h"
#include "pet/experience/IExperienceService.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/SatietyProperty.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GamesTabNavAction.h"

namespace app {
namespace {

using Journal = std::vector<std::string>;

// The whole game, headless on the test clock, with a journal of the start-up signals.
class GameCompositionTest : public ::testing::Test {
protected:
    // Must run before project.Start(), since it fills the container, and the navigators the tests
    // look at are null until it has finished.
    void Compose(std::string openAtStart = {}) {
        // The directory is shared by the fixture's tests and not wiped, but the key-value store
        // lives in memory, so stored values do not pass from one test to the next.
        const auto dataDir = std::filesystem::path(::testing::TempDir()) / "composition-test";
        std::filesystem::create_directories(dataDir);
        auto settings = std::make_shared<engine::Settings>();
        auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
        engine::DesktopPlatformOptions platformOptions;
        platformOptions.dataDirectory = dataDir;
        platformOptions.localizationDirectory = std::filesystem::path(PET_ASSETS_DIR) / "localization";
        // The platform gets the app's own clock, so time seen by the services and time advanced by
        // app.Frame() cannot drift apart.
        platformOptions.clock = app.app().ClockPtr();
        auto platform = engine::CreateDesktopPlatform(*settings, store, platformOptions);
        platform.AttachTo(app.app());
        // The braces fill GameCompositionOptions by position: store, settings, platform, assets
        // directory, opener. A change in the order of its members has to be repeated here.
        ComposeGame(project, {store, settings, std::move(platform), PET_ASSETS_DIR, std::move(openAtStart)});

        auto& c = *project.GetContainer();
        // Subscribing has to happen after ComposeGame, which makes the bus available, and before
        // the start, so that the journal misses no start-up signal.
        auto bus = c.Resolve<engine::SignalBus>();
        bus->Subscribe<Services::Bootstrap::AppLoadingProgressSignal>(
            [this](const Services::Bootstrap::AppLoadingProgressSignal& s) {
                // Keeps two decimals as text. A 0.7 stored as slightly less is first rounded by
                // to_string to "0.700000" and then cut to "0.70", so the journal can be compared
                // exactly.
                journal.push_back(std::to_string(s.progress).substr(0, 4));
            });
        bus->Subscribe<Services::Bootstrap::AppBootstrappedSignal>(
            [this] { journal.push_back("app bootstrapped"); });
        bus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
            [this] { journal.push_back("game bootstrapped"); });
        bus->Subscribe<Services::StartScreens::MainGameStateAppliedSignal>(
            [this] { journal.push_back("main game state applied"); });
        // The id picks the root layer, which the navigator type alone does not name.
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        alerts = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts);
    }
    // Waits until the line is the newest entry, not merely present: if another signal were
    // recorded after it within the same frame, the loop would run on to maxFrames. Running out of
    // frames is not reported here, so callers check the journal or the state themselves. The empty
    // check protects back().
    void FramesUntil(const std::string& line, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && (journal.empty() || journal.back() != line); ++i) app.Frame();
    }

    // Members are destroyed in reverse order, so the navigators are released first, then the
    // project, and the app it runs on goes last.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    Journal journal;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<Navigation::QueueNavigator> alerts;
};

TEST_F(GameCompositionTest, StartsThroughTheBootstrapIntoTheHomeSceneWithTheMainScreen) {
    // Capturing starts before Compose, so errors logged while binding count in the final check
    // too.
    engine::Log::Capture log;
    Compose();
    project.Start();
    // The bootstrap begins at the first frame update, so after exactly one frame its screen is up
    // and the loading has not finished.
    app.Frame();
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen*>(
                  screens->GetCurrent()),
              nullptr);
    EXPECT_NE(engine::GameObject::Find("BootstrapCanvas"), nullptr);

    FramesUntil("main game state applied");
    // Comparing the whole journal checks order and completeness together: a repeated, missing or
    // swapped signal fails the test.
    EXPECT_EQ(journal, (Journal{"0.30", "0.50", "0.70", "0.90", "0.99", "app bootstrapped",
                                "game bootstrapped", "main game state applied"}));
    // A size of one shows that the main screen took the place of the bootstrap screen and was not
    // stacked on top of it.
    ASSERT_EQ(screens->GetStackSize(), 1);
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(screens->GetCurrent()),
              nullptr);
    // The loader shown during the start must already have left the queue when the signal arrives;
    // no extra frame is granted.
    EXPECT_EQ(alerts->GetQueueSize(), 0);
    EXPECT_TRUE(engine::SceneManager::Current().IsLoaded(std::string(Game::Home::kNewQuorbelineSceneName)));
    EXPECT_EQ(engine::GameObject::Find("BootstrapCanvas"), nullptr)
        << "the home scene replaced the bootstrap scene";
    EXPECT_NE(engine::GameObject::Find("Quorbeline"), nullptr);
    auto& scenes = engine::SceneManager::Current();
    // The scene has a container of its own, and the camera and event system below are looked up
    // there, not in the project container.
    auto home = scenes.GetSceneContainer(scenes.GetScene(std::string(Game::Home::kNewQuorbelineSceneName)));
    ASSERT_NE(home, nullptr);
    EXPECT_NE(home->TryResolve<engine::Camera>("GameplayCamera"), nullptr)
        << "the scene-level installers ran";
    EXPECT_NE(home->TryResolve<engine::EventSystem>(), nullptr);
    // The home camera sleeps under another tab.
    auto* main = dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(screens->GetCurrent());
    ASSERT_NE(main, nullptr);
    // A failed lookup gives a null pointer here, which the assertion below catches before the
    // camera is used.
    engine::Camera* camera = home->TryResolve<engine::Camera>("GameplayCamera").get();
    ASSERT_NE(camera, nullptr);
    UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    // One frame lets the camera manager react to the tab change before the camera object's own
    // active flag is read.
    app.Frame();
    EXPECT_FALSE(camera->GetGameObject()->ActiveSelf()) << "the scene has its camera manager";
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(GameCompositionTest, AStepThatFailsLeavesAMessageNamingItAndTheAppRunning) {
    engine::Log::Capture log;
    Compose();
    // Has to come after Compose, which registers the scene, and before the start, which needs it.
    // Later tests are not affected, because their Compose registers it again.
    engine::SceneRegistry::Unregister(std::string(Game::Home::kNewQuorbelineSceneName));
    project.Start();
    FramesUntil("game bootstrapped");
    // The failing step comes after the last expected signal, so these frames give it time to fail
    // and would also reveal a main state signal that should not come.
    app.Frames(10);
    EXPECT_EQ(journal.back(), "game bootstrapped") << "the main game state was never applied";
    engine::GameObject* error = engine::GameObject::Find("Error");
    ASSERT_NE(error, nullptr) << "the bootstrap scene is still there";
    const std::string text = error->GetComponent<engine::Text>()->GetText();
    EXPECT_NE(text.find("could not start"), std::string::npos) << text;
    // The step's name must appear both in the text on screen and in the log.
    EXPECT_NE(text.find("ShowEntryScene"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains("ShowEntryScene")) << log.All();
}

// Writes the length of the alert queue at the moment it runs into the log, so the test can tell
// afterwards both that it ran and what it found.
engine::Task<> OpenForTest(engine::Container& project) {
    auto alerts = project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts);
    engine::Log::Info("test opener ran with {} alerts", alerts->GetQueueSize());
    co_return;
}

TEST_F(GameCompositionTest, TheOpenerAskedForRunsOnceTheMainGameStateIsApplied) {
    // The name matches the one given to Compose, which is how the opener is found. It is
    // unregistered by name further down, so later tests do not see it.
    const Navigation::Openers::Registration opener{"composition-test", "a test", &OpenForTest};
    engine::Log::Capture log;
    Compose("composition-test");
    project.Start();
    FramesUntil("main game state applied");
    // The opener runs after the main state signal, so it needs a little more time than FramesUntil
    // gives.
    app.Frames(2);
    Navigation::Openers::Unregister("composition-test");
    EXPECT_TRUE(log.Contains("test opener ran with 0 alerts")) << "after the main state's loader has gone: " << log.All();

    // The loader's own opener keeps the alert up over the home scene.
    ASSERT_NE(Navigation::Openers::Find("loader"), nullptr);
    // The task is held in a local while the frames run. It is expected to complete although the
    // alert stays up: opening is its whole job, not waiting for the alert to close.
    auto run = Navigation::Openers::Find("loader")->open(*project.GetContainer());
    app.Frames(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_NE(dynamic_cast<UI::Loader::LoaderAlert*>(alerts->GetCurrent()), nullptr);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST(PetBinaryTest, ScreenshotsShowTheBootstrapScreenFirstAndTheHomeSceneLater) {
    const std::string pet = PET_PET_BINARY;
    struct Shot {
        int frames;
        engine::Color corner;
    };
    // The splash background first; the home camera's background once the home scene is up.
    for (const Shot& shot : std::vector<Shot>{{1, engine::Color(0.98f, 0.86f, 0.78f)},
                                              {300, engine::Color(0.8f, 0.9f, 0.84f)}}) {
        SCOPED_TRACE(shot.frames);
        // The frame count is part of both names, so the two runs share neither image nor saved
        // data.
        const std::string png = ::testing::TempDir() + "pet-boot-" + std::to_string(shot.frames) + ".png";
        const std::string dir = ::testing::TempDir() + "pet-boot-data-" + std::to_string(shot.frames);
        // An image left by an earlier run would otherwise pass for a new one, and old saved data
        // could change how the game starts.
        std::remove(png.c_str());
        std::filesystem::remove_all(dir);
        const std::string cmd =
            pet + " --screenshot " + png + " --frames " + std::to_string(shot.frames) + " --data-dir " + dir;
        // A nonzero status stops the test before an image is loaded. The program's output is
        // discarded, and the command is shown on failure so it can be repeated by hand.
        ASSERT_EQ(std::system((cmd + " 2>/dev/null >/dev/null").c_str()), 0) << cmd;
        auto image = engine::Texture2D::LoadFromFile(png);
        ASSERT_TRUE(image);
        // The pixel lies three in from both edges: in an image 100 high, y is 96 and the last row
        // is 99. Whatever is drawn there must be plain background for the comparison to hold.
        const engine::Color corner = image->GetPixel(3, image->Height() - 4);
        // The tolerance is about 8 steps of 255 per channel. The two expected reds, 0.98 and 0.8,
        // are 0.18 apart, so one background cannot pass for the other.
        EXPECT_NEAR(corner.r, shot.corner.r, 0.03f);
        EXPECT_NEAR(corner.g, shot.corner.g, 0.03f);
        EXPECT_NEAR(corner.b, shot.corner.b, 0.03f);
    }
}

TEST_F(GameCompositionTest, RisingNeedsInTheHomeSceneEarnExperienceOnceThePlayerHasALevel) {
    Compose();
    project.Start();
    FramesUntil("main game state applied");
    auto& c = *project.GetContainer();
    // Stands in for finishing the tutorial; the assertion below confirms that the player is at
    // level 1 before any experience is measured.
    c.Resolve<engine::SignalBus>()->Fire<Services::Tutorial::GameFlowTutorialCompleted>();
    auto xp = c.Resolve<Game::Services::Experience::IExperienceService>();
    ASSERT_EQ(xp->Level(), 1);
    auto satiety = c.Resolve<Game::Services::Properties::IPropertiesService>()
                       ->PropertiesSet()
                       .Get<Game::Properties::SatietyProperty>();
    // Lowered by more than the later rise, so the rise ends below the starting level: from 1.0 it
    // would go to 0.5 and then to 0.8.
    satiety->UpdateLevelValue(-0.5f);
    app.Frame();
    // Read after a frame, so whatever the drop itself caused is already in the baseline and only
    // the rise is measured.
    const float before = xp->CurrentXP();
    satiety->UpdateLevelValue(0.3f);  // 30 points at 0.1 each
    app.Frame();
    // A rise of 0.3 counts as 30 points, and 30 × 0.1 gives 3.0. Only the difference is compared,
    // so the starting experience does not matter.
    EXPECT_NEAR(xp->CurrentXP() - before, 3.0f, 0.01f);
}

// The shipped level table as the started game reads it: every entry is a kind the table grants with a value
// that reads back as written, every item is in the item data and every game names a scene the game has.
TEST_F(GameCompositionTest, TheBundledLevelTableNamesOnlyItemsAndGamesTheGameHas) {
    using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig;
    using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
    namespace Rewards = Game::Progression::LevelRewards;
    Compose();
    project.Start();
    FramesUntil("game bootstrapped");
    auto& c = *project.GetContainer();
    std::string error;
    // Parses the raw configuration string independently of the rewards service, whose number of
    // levels is then compared with it.
    const auto table = Configs::RemoteConfig::TryParseJson<std::vector<LevelRewardsConfig>>(
        c.Resolve<Services::RemoteConfig::IRemoteConfigService>()->GetValue("levelsRewards").StringValue(),
        &error);
    // Asks for a result and an empty error, so a table that was read with a complaint fails as
    // well.
    ASSERT_TRUE(table && error.empty()) << error;
    EXPECT_EQ(table->size(), 25u) << "one entry per level";
    const auto service = c.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>();
    ASSERT_EQ(service->Rewards().size(), table->size());
    const auto items = c.Resolve<Game::Quorbeline::View::Customization::CustomizationItemsSet>();
    for (std::size_t level = 0; level < table->size(); ++level)
        for (const auto& config : (*table)[level].rewards) {
            // Names the entry in failure messages. Levels are shown from 1, so index 0 reads
            // "level 1", and a missing value prints as an empty string.
            const std::string where = "level " + std::to_string(level + 1) + ": type " +
                                      std::to_string(static_cast<int>(config.type)) + " \"" +
                                      config.value().value_or("") + "\"";
            // A new reward kind in the table has to be added to this list, or its entries fail
            // here.
            EXPECT_TRUE(config.type == RewardType::Coins || config.type == RewardType::Food ||
                        config.type == RewardType::Soap || config.type == RewardType::Customization ||
                        config.type == RewardType::MiniGame)
                << where << ": a kind the table leaves out";
            // A new capture for each entry ties logged errors to this one conversion, so the
            // message points at the right level.
            engine::Log::Capture log;
            const auto reward = Rewards::ToLevelReward(config);
            ASSERT_NE(reward, nullptr) << where;
            // Converts there and back and compares with the original, so a value that is dropped
            // or altered on the way shows up. The premium flag is passed in again from the entry.
            EXPECT_EQ(Rewards::ToRewardConfig(*reward, config.isPremium), config) << where;
            EXPECT_EQ(log.Count("error"), 0) << where << ": " << log.All();
            // The casts select the two kinds that refer to other data; for the remaining kinds
            // both are null and the round trip is the whole check.
            if (const auto* item = dynamic_cast<const Rewards::CustomizationLevelReward*>(reward.get())) {
                EXPECT_NE(items->Find(item->itemId), nullptr) << where;
            }
            if (const auto* game = dynamic_cast<const Rewards::MiniGameReward*>(reward.get())) {
                ASSERT_TRUE(game->MiniGameId()) << where;
                // The lookup may yield no scene for an id, so both its result and the registration
                // are checked. Being registered is enough; the scene is not loaded.
                const auto scene =
                    Game::Commands::Navigation::MiniGameLoadCommand::SceneName(*game->MiniGameId());
                EXPECT_TRUE(scene && engine::SceneRegistry::IsRegistered(*scene)) << where;
            }
        }
}

}  // namespace
}  // namespace app
