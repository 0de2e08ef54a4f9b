/*
 * Runs the tab bar's tutorial on a real main screen and checks what the player would see. The
 * tests prepare completed steps, config switches and tasks, call Open() to build the screen, then
 * let time pass, tap tabs or fire signals. Results are read back from the live scene: which tabs
 * are locked, which tab the hand is parented to, how opaque the overlay is, and whether
 * RewardsOpening was completed. Steps and switches live in the test bed's shared fakes, so they
 * outlast a screen and a second Open() acts as a restart.
 */
#include "tutorial/tabbar/TabBarTutorial.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/tasks/PlayTutorialMiniGameTask.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"
#include "ui/main/MainScreen.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarTab.h"

namespace Game::Tutorial::Tabs {
namespace {

using Game::GameTasks::GameTask;
using Game::GameTasks::Testing::InertGameTask;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
using Ids = std::vector<std::string>;

// A task service reduced to two public containers that a test edits directly. Claims are matched
// by address, so the pointer put in claimed must come from the same object that is in tasks.
class ListedTasks final : public Game::Services::GameTasks::IGameTasksService {
public:
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<GameTask>>& Tasks() const override { return tasks; }
    std::shared_ptr<GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void Bootstrap() override {}
    bool IsTaskRewardClaimed(const GameTask& task) const override { return claimed.contains(&task); }
    void TrackTaskEvent(const std::string&, const GameTask*) override {}

    std::vector<std::shared_ptr<GameTask>> tasks;
    std::set<const GameTask*> claimed;
};

// The main screen with its real tab bar and the tab bar's tutorial registered for it.
class TabBarTutorialTest : public UI::Root::ScreensNavigator::Screens::MiniGames::Testing::GamesTabTestBed {
protected:
    void SetUp() override {
        // Set before Begin(), so that whatever Begin() builds already finds this step done.
        tutorial->completed = {TutorialStep::MiniGameScreenOpening};
        Begin();
    }
    void BindExtras(engine::Container& c) override {
        c.Bind<Game::Services::GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<Game::Services::GameTasks::IGameTasksService>(tasks));
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        // The installer is keyed by the screen's full type name, and the callback binds the
        // tutorial into the container it is handed for that screen.
        tutorials->AddForScreen(std::string(MainScreen::TypeName.fullName),
                                [](engine::Container& container, engine::GameObject* screen) {
                                    InstallTabBarTutorial(container, *screen->GetComponent<MainScreen>());
                                });
        c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
    }
    // ResetTo gives a new MainScreen, so main must be refreshed here and pointers taken from the
    // earlier screen must not be used after a second call.
    void Open() {
        main = screens->ResetTo<MainScreen>();
        app.Frame();
    }
    // Adds the step and gives the tutorial two frames to notice it. Tests that insert into
    // completed directly skip those frames on purpose and rely on a later tab change or Open().
    void Complete(TutorialStep step) {
        tutorial->completed.insert(step);
        app.Frames(2);
    }
    TabBarTab* Tab(const std::string& id) const {
        for (TabBarTab* tab : main->TabBar()->Tabs())
            if (tab->Id() == id) return tab;
        return nullptr;
    }
    Ids Locked() const {
        Ids locked;
        for (TabBarTab* tab : main->TabBar()->Tabs())
            if (tab->IsLocked()) locked.push_back(tab->Id());
        return locked;
    }
    // A real tap, which a locked tab refuses.
    void TapTab(const std::string& id) {
        auto* rect = Tab(id)->GetGameObject()->GetComponent<engine::RectTransform>();
        // Synced before the corners are read, so the tap point comes from the current layout.
        rect->SyncChain();
        const auto c = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their average is the tab's centre whatever
        // its pivot.
        Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        // Longer than the 0.15 s lock and 0.1 s fade durations, so both have settled when the test
        // looks.
        app.Seconds(0.6);
    }
    static engine::Image* Named(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // The tab the hand is shown on, or "" while it is off.
    std::string HandOn() const {
        // The tab is found through the hand's parent, which works because the hand is moved under
        // the tab it points at. A visible hand with any other parent gives "?", which no
        // expectation matches.
        engine::Image* hand = Named("TabBarTutorialHand");
        if (!hand || !hand->GetGameObject()->ActiveInHierarchy()) return "";
        auto* tab = hand->GetTransform()->GetParent()->GetGameObject()->GetComponent<TabBarTab>();
        return tab ? tab->Id() : "?";
    }
    float Overlay() const {
        engine::Image* overlay = Named("TabBarTutorialOverlay");
        // A missing overlay and an inactive one both count as 0, so callers need not tell them
        // apart.
        return overlay && overlay->GetGameObject()->ActiveInHierarchy() ? overlay->GetColor().a : 0;
    }
    bool Done(TutorialStep step) const { return tutorial->completed.contains(step); }

    std::shared_ptr<ListedTasks> tasks = std::make_shared<ListedTasks>();
};

// In tab bar order, because Locked() collects in that order and the vectors are compared element
// by element.
const Ids kAllButHome{"Games", "Customization", "Tasks", "Garden"};

TEST_F(TabBarTutorialTest, TheFirstRunLeadsToTheGamesThenTheWardrobeThenOpensEveryTab) {
    remoteConfig->values["fullQuorbelineTutorial"] = true;
    Open();
    EXPECT_EQ(Locked(), kAllButHome) << "from the first frame";
    // With the full tutorial switched on, Squishing alone must not unlock anything; TimeSkip below
    // is what does.
    Complete(TutorialStep::Squishing);
    EXPECT_EQ(Locked(), kAllButHome) << "the full tutorial waits for the time skip";
    EXPECT_EQ(HandOn(), "");
    TapTab("Games");
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Quorbeline") << "a locked tab refuses the tap";

    Complete(TutorialStep::TimeSkip);
    app.Seconds(0.2);
    EXPECT_EQ(Locked(), (Ids{"Customization", "Tasks", "Garden"}));
    EXPECT_EQ(HandOn(), "Games");
    EXPECT_FLOAT_EQ(Overlay(), 0.9f);
    engine::Transform* hand = Named("TabBarTutorialHand")->GetTransform();
    const float y = hand->GetLocalPosition().y;
    // These are kHandLowY and kHandHighY. The exact height depends on where in its bob the hand
    // is, so only the range is checked.
    EXPECT_GE(y, 50);
    EXPECT_LE(y, 85);
    app.Seconds(0.1);
    EXPECT_NE(hand->GetLocalPosition().y, y) << "it bobs";

    TapTab("Games");
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Games");
    EXPECT_EQ(HandOn(), "") << "on the tab it led to, the hand and the overlay go";
    EXPECT_EQ(Overlay(), 0);
    TapTab("Quorbeline");
    EXPECT_EQ(HandOn(), "Games") << "and come back elsewhere";

    // No frame or signal follows the insert; the tap on Games is what makes the tutorial look at
    // its steps again.
    tutorial->completed.insert(TutorialStep::MiniGameOpening);
    TapTab("Games");
    EXPECT_EQ(HandOn(), "Customization") << "the games done, the wardrobe is next";
    EXPECT_EQ(Locked(), (Ids{"Tasks", "Garden"}));
    TapTab("Customization");
    EXPECT_EQ(HandOn(), "");
    tutorial->completed.insert(TutorialStep::CustomizationScreen);
    // Still open although both tabs' steps are now in the set: finishing waits for the next tab
    // change, which the tap on Quorbeline provides.
    EXPECT_FALSE(Done(TutorialStep::RewardsOpening));
    TapTab("Quorbeline");
    EXPECT_TRUE(Done(TutorialStep::RewardsOpening));
    EXPECT_EQ(Locked(), Ids{});
    EXPECT_EQ(HandOn(), "");
    EXPECT_EQ(Overlay(), 0);

    Open();  // a restart
    app.Seconds(0.5);
    EXPECT_EQ(Locked(), Ids{});
    // With RewardsOpening done the hand is not created at all, rather than created and hidden.
    EXPECT_EQ(Named("TabBarTutorialHand"), nullptr);
}

TEST_F(TabBarTutorialTest, WhatTheSwitchesChange) {
    struct Case {
        const char* name;
        bool full, customization, overlay;
        std::vector<TutorialStep> done;
        bool finished;     // at activation
        const char* hand;  // where the hand goes otherwise
    };
    using S = TutorialStep;
    // In the first row the wardrobe is switched off, so the games are the only tab to lead to;
    // with their step done the tutorial finishes at activation. The second row has only Squishing,
    // which is enough because the full tutorial is off.
    const std::vector<Case> cases{
        {"games done, no wardrobe", true, false, true, {S::TimeSkip, S::MiniGameOpening}, true, ""},
        {"squeezing is enough without the full tutorial", false, true, true, {S::Squishing}, false, "Games"},
        {"the games done earlier: straight to the wardrobe",
         true,
         true,
         true,
         {S::TimeSkip, S::MiniGameOpening},
         false,
         "Customization"},
        {"no overlay", true, true, false, {S::TimeSkip}, false, "Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole set, so the RewardsOpening completed by the first row does not carry
        // into the next ones.
        tutorial->completed = {S::MiniGameScreenOpening};
        for (S step : c.done) tutorial->completed.insert(step);
        remoteConfig->values["fullQuorbelineTutorial"] = c.full;
        remoteConfig->values["customizationTabTutorial"] = c.customization;
        remoteConfig->values["tabsTutorialScreensOverlay"] = c.overlay;
        Open();
        app.Seconds(0.3);
        EXPECT_EQ(Done(S::RewardsOpening), c.finished);
        if (c.finished) {
            EXPECT_EQ(Locked(), Ids{});
            continue;
        }
        EXPECT_EQ(HandOn(), c.hand);
        EXPECT_FLOAT_EQ(Overlay(), c.overlay ? 0.9f : 0.0f);
    }
}

TEST_F(TabBarTutorialTest, TheLastTutorialTaskClaimedOpensEveryTabWithATabStillPending) {
    auto first = std::make_shared<InertGameTask<Game::GameTasks::PlayTutorialMiniGameTask>>();
    auto second = std::make_shared<InertGameTask<Game::GameTasks::PlayTutorialMiniGameTask>>();
    auto plain = std::make_shared<InertGameTask<>>();
    // Two tutorial tasks and an ordinary one. The ordinary task is never claimed, which shows that
    // it does not hold the tabs back.
    tasks->tasks = {first, second, plain};
    tutorial->completed.insert(TutorialStep::TimeSkip);
    Open();
    app.Seconds(0.3);
    ASSERT_EQ(HandOn(), "Games");
    // Recorded before the signal is fired, because the handler asks the service which rewards are
    // claimed. After this one it is 1 of 2, after the next 2 of 2.
    tasks->claimed.insert(first.get());
    bus->Fire(Game::GameTasks::Signals::GameTaskRewardClaimedSignal{first});
    EXPECT_FALSE(Done(TutorialStep::RewardsOpening)) << "a tutorial task's reward is still to claim";
    tasks->claimed.insert(second.get());
    bus->Fire(Game::GameTasks::Signals::GameTaskRewardClaimedSignal{second});
    // Checked without running a frame: the step is completed inside the signal call, and only the
    // visuals below need time.
    EXPECT_TRUE(Done(TutorialStep::RewardsOpening));
    app.Seconds(0.3);
    EXPECT_EQ(Locked(), Ids{});
    EXPECT_EQ(HandOn(), "");
    EXPECT_EQ(Overlay(), 0);
}

TEST_F(TabBarTutorialTest, ATeardownWhileLeadingLeavesTheStepOpenAndTheNextScreenLocksAgain) {
    tutorial->completed.insert(TutorialStep::TimeSkip);
    Open();
    app.Seconds(0.3);
    ASSERT_EQ(HandOn(), "Games");
    // Destroys a locked tab first, so the coming teardown has to cope with a tab that no longer
    // exists. Garden is back in the last check because the new screen builds its own tabs.
    engine::GameObject::DestroyImmediate(Tab("Garden")->GetGameObject());
    ASSERT_EQ(Locked(), (Ids{"Customization", "Tasks"}));
    Open();
    app.Seconds(0.3);
    EXPECT_FALSE(Done(TutorialStep::RewardsOpening));
    EXPECT_EQ(Locked(), (Ids{"Customization", "Tasks", "Garden"}));
    EXPECT_EQ(HandOn(), "Games");
}

}  // namespace
}  // namespace Game::Tutorial::Tabs
