/*
 * Checks the loader's effects on the screen stack, the alert queue, the analytics and the log, for
 * loads that succeed and loads that fail. A fake scene service records each request and finishes
 * it a frame later, so a test can look at the state while the load is pending, then run frames and
 * look again. LoaderBed sets up the full case with two screens on the stack; the last test builds
 * its own bed without a stack.
 */
#include "minigames/garden/GardenLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"

namespace Game::MiniGames::Garden {
namespace {

// A second screen on top of the main one, so that emptying the stack takes more than one Pop.
class OtherScreen final : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<OtherScreen> TypeName{"Test.OtherScreen"};
};

// Loads, or fails, a frame after it is asked.
class NoScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string&) const override { return false; }
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        // Recorded before the outcome is known, so a failed request is listed too, as "Garden
        // single" for a single load.
        asked.push_back(name + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
        // This wait keeps the first Load unfinished when the second one is called. Without it the
        // first would already be over and the second would load again.
        co_await engine::NextFrame();
        // Thrown after the wait, so it reaches Load through its co_await rather than straight from
        // the call.
        if (!succeed) throw std::runtime_error("no scene \"" + name + "\"");
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }
    std::vector<std::string> asked;
    // Loads fail unless a test sets this.
    bool succeed = false;
};

// The bed with everything the loader asks for, and the main screen with another screen above it
// already on the stack.
struct LoaderBed {
    LoaderBed() {
        bed.AddQueue(Navigation::NavigatorsIds::RootAlerts,
                     {Navigation::Testing::TestScreenTemplate<UI::Loader::LoaderAlert>("LoaderAlert")});
        bed.AddStack(Navigation::NavigatorsIds::RootScreens,
                     {Navigation::Testing::TestScreenTemplate<UI::Root::ScreensNavigator::Screens::Main::MainScreen>("MainScreen"),
                      Navigation::Testing::TestScreenTemplate<OtherScreen>("Other")});
        bed.Container().Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        bed.Container().Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        bed.Start();
        screens = bed.Container().Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        screens->Push<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
        screens->Push<OtherScreen>();
        bed.app.Frames(2);
        // Made last, because its Inject resolves the navigators and services bound above.
        loader = bed.Container().Instantiate<GardenLoader>();
    }
    // Declared first and so destroyed last, after the loader and the services below have let go of
    // their pointers.
    Navigation::Testing::NavigatorTestBed bed;
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<NoScenes> scenes = std::make_shared<NoScenes>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<GardenLoader> loader;
};

// Covers a successful load with a second press during it. The stack must stay empty afterwards,
// since the main screen comes back only on failure.
TEST(GardenLoaderTest, TheGardenButtonLoadsTheGardenOnceUnderTheLoaderOverAnEmptyStack) {
    LoaderBed t;
    t.scenes->succeed = true;
    engine::Task<> load = t.loader->Load();
    engine::Task<> again = t.loader->Load();
    EXPECT_TRUE(again.IsCompleted()) << "a press while it loads is ignored";
    // Load runs up to its first wait inside the call itself, so the emptied stack and the queued
    // alert can be checked before a frame passes.
    EXPECT_EQ(t.screens->GetStackSize(), 0) << "emptied before the load";
    EXPECT_EQ(t.bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 1);
    t.bed.app.Frames(5);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(t.scenes->asked, std::vector<std::string>{"Garden single"});
    // A single event shows that the ignored press returned before it reported anything.
    ASSERT_EQ(t.analytics->Events().size(), 1u);
    EXPECT_EQ(t.analytics->Events()[0].action, "open");
    EXPECT_EQ(t.screens->GetStackSize(), 0);
    EXPECT_EQ(t.bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 0);
}

// Both screens are popped before the request fails, so the main screen found at the end is a new
// one made by the loader's catch block.
TEST(GardenLoaderTest, AFailedLoadAfterTheStackWasEmptiedPutsTheMainScreenBack) {
    LoaderBed t;
    engine::Log::Capture log;
    engine::Task<> load = t.loader->Load();
    t.bed.app.Frames(5);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_TRUE(log.Contains("the garden could not be loaded"));
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(t.screens->GetCurrent()), nullptr);
    EXPECT_EQ(t.bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 0);
}

// No root stack is added here, so the loader skips both the emptying and the return of the main
// screen; the alert must still come and go.
TEST(GardenLoaderTest, AMissingGardenSceneIsLoggedAndTheLoaderGoes) {
    Navigation::Testing::NavigatorTestBed bed;
    bed.AddQueue(Navigation::NavigatorsIds::RootAlerts,
                 {Navigation::Testing::TestScreenTemplate<UI::Loader::LoaderAlert>("LoaderAlert")});
    auto analytics = std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    auto scenes = std::make_shared<NoScenes>();
    bed.Container().Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
        std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
    bed.Container().Bind<::Services::Scenes::IScenesService>().FromInstance(
        std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
    bed.Start();
    auto loader = bed.Container().Instantiate<GardenLoader>();
    // Captures from here on, so that the loader's error can be looked for after the frames have
    // run.
    engine::Log::Capture log;
    engine::Task<> load = loader->Load();
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].category + "/" + analytics->Events()[0].action, "garden/open");
    EXPECT_EQ(bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 1) << "the loader is up";
    bed.app.Frames(5);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(scenes->asked, std::vector<std::string>{"Garden single"});
    EXPECT_TRUE(log.Contains("the garden could not be loaded"));
    EXPECT_EQ(bed.Queue(Navigation::NavigatorsIds::RootAlerts)->GetQueueSize(), 0) << "and down again";
}

}  // namespace
}  // namespace Game::MiniGames::Garden
