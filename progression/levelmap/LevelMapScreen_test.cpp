/*
 * Pushes and pops map screens on the root navigators while a fake scenes service holds each load
 * open until the test lets it go, so what happens during a load can be checked apart from what
 * follows it. SetUp puts the main screen at the bottom of the stack, lets it settle and forgets
 * the loads asked for so far. A test then pushes maps, lets app time pass, calls Finish and reads
 * the outcome from the asked scenes, the alert queue, the interstitials and the analytics events.
 */
#include "progression/levelmap/LevelMapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "engine/async/CompletionSource.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/levelmap/LevelMapScreenPrefab.h"
#include "ui/main/MainScreen.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {
namespace {

// Each load finishes when the test says, or fails when told to; what is loaded is what was asked last.
class HeldScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string& name) const override {
        return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
    }
    // The name is noted before the wait, so Loads counts requests, finished or not. A new request
    // replaces the pending source, so Finish completes the newest one.
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        names.push_back(name);
        pending.emplace();
        const engine::SharedTask<> done = pending->GetTask();
        co_await done;
        // Read after the wait, so the failure comes at Finish and not at the request. On success
        // the whole list is replaced, as a single scene load does: NewQuorbeline out, LevelMap in.
        if (fail) throw std::runtime_error("no map");
        loaded = {name};
    }
    engine::Task<> UnloadScene(std::string name) override {
        unloaded.push_back(name);
        co_return;
    }
    void Finish() {
        if (pending) pending->TrySetResult();
    }

    std::vector<std::string> loaded{"NewQuorbeline"};
    std::vector<std::string> names, unloaded;
    std::optional<engine::CompletionSource<>> pending;
    bool fail = false;
};

class LevelMapScreenTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        auto& c = *project.GetContainer();
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        Start({}, {Navigation::ScreenTemplate::Of<LevelMapScreen>(LevelMapScreenPrefab())});
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        alerts = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts);
        screens->ResetTo<Main::MainScreen>();
        app.Seconds(1.5);
        // Loads asked for while the main screen settled must not count, or the later check for
        // exactly one home load would be off.
        scenes->names.clear();
    }
    int Loads(const std::string& name) const {
        return static_cast<int>(std::count(scenes->names.begin(), scenes->names.end(), name));
    }

    std::shared_ptr<HeldScenes> scenes = std::make_shared<HeldScenes>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<Navigation::QueueNavigator> alerts;
};

TEST_F(LevelMapScreenTest, TwoMapsDuringOneLoadLoadOnceAndPoppingKeepsTheSceneUntilTheHomeComesBack) {
    screens->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(7));
    app.Seconds(0.2);
    // At 0.2 s the first load is still held, so this map has to join it: one LevelMap request and
    // one loader for two screens.
    screens->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(9));
    app.Seconds(0.5);
    EXPECT_EQ(Loads("LevelMap"), 1);
    EXPECT_EQ(alerts->GetQueueSize(), 1) << "the loader while it loads";
    scenes->Finish();
    app.Seconds(0.5);
    EXPECT_EQ(alerts->GetQueueSize(), 0);
    EXPECT_TRUE(scenes->IsLoaded("LevelMap"));
    // Sharing a load does not merge the rest: each map asks for its own interstitial and reports
    // its own target, in push order.
    EXPECT_EQ(std::count(rewarded->interstitials.begin(), rewarded->interstitials.end(), "levelMapScreenShown"), 2);
    std::vector<int> targets;
    for (const auto& e : analytics->Events())
        if (e.category == "levels_roadmap_screen" && e.action == "show") targets.push_back(e.parameters.at("target_lvl").get<int>());
    EXPECT_EQ(targets, (std::vector<int>{7, 9}));

    screens->Pop();
    app.Seconds(0.5);
    EXPECT_EQ(Loads("LevelMap"), 1) << "the map below finds its scene there";
    EXPECT_TRUE(scenes->unloaded.empty());
    // The home load is never finished here, so the fake still holds LevelMap; what is checked is
    // that the home was asked for once and no unload was.
    screens->Pop();
    app.Seconds(0.5);
    EXPECT_EQ(Loads("NewQuorbeline"), 1) << "the pet tab brings the home scene back";
    EXPECT_TRUE(scenes->unloaded.empty()) << "the map's scene goes only when the home scene replaces it";
}

TEST_F(LevelMapScreenTest, AMapWhoseSceneFailsTakesTheLoaderDownAndCloses) {
    scenes->fail = true;
    screens->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(3));
    app.Seconds(0.5);
    // The map is still on top while the load is held, which ties its closing to the failure that
    // Finish lets out.
    ASSERT_NE(dynamic_cast<LevelMapScreen*>(screens->GetCurrent()), nullptr);
    scenes->Finish();
    app.Seconds(0.5);
    EXPECT_EQ(alerts->GetQueueSize(), 0);
    EXPECT_NE(dynamic_cast<Main::MainScreen*>(screens->GetCurrent()), nullptr);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
