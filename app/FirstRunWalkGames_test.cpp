// The first run past the home scene: from a player who has cared for the pet, the hands lead through the
// games tab, the first plank run, the level-up reward, the tasks button and the wardrobe until every tab
// opens; a restart on that save finds nothing locked and no hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/testing/FirstRunWalker.h"
#include "app/testing/GamesWalk.h"
#include "app/testing/TutorialSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "progression/experience/GameTasksButton.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarTab.h"

namespace app {
namespace {

using Services::Tutorial::TutorialStep;
using Services::Tutorial::TutorialStepNames;
using Testing::FindTab;
using Testing::FirstRunWalker;
using Testing::LockedTabs;
using UI::Root::ScreensNavigator::Components::Experience::GameTasksButton;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBar;

// Where the home walk leaves a new player: the needs cared for up to the skipped night; the games, the
// rewards, the wardrobe, the kitchen and the garden still to learn.
constexpr std::string_view kHomeWalkDone[] = {"Squishing", "MoodContext",    "Feeding", "SatietyContext",
                                              "Cleaning",  "Washing",        "HygieneContext", "Sleeping",
                                              "TimeSkip",  "EnergyContext"};

void StoreHomeWalkDone(engine::KeyValueStore& kv) { Testing::StoreTutorialSteps(kv, kHomeWalkDone); }

// What a returning player must never meet: a locked tab or a tutorial hand, on any frame.
struct Untutored {
    void operator()() {
        if (FirstRunWalker::Find<TabBar>()) ++framesWithBar;
        for (const std::string& id : LockedTabs()) locked.insert(id);
        for (engine::Image* hand : FirstRunWalker::VisibleHands()) hands.insert(hand->GetGameObject()->GetName());
    }
    int framesWithBar = 0;
    std::set<std::string> locked;
    std::set<std::string> hands;
};

class FirstRunWalkGamesTest : public ::testing::Test {
protected:
    FirstRunWalkGamesTest() {
        FirstRunWalker::Options options;
        options.save = StoreHomeWalkDone;
        options.everyFrame = std::ref(locks);
        walker.emplace(std::move(options));
    }
    void SetUp() override { ASSERT_TRUE(walker->Start()); }

    Testing::TabLockWatch locks;
    std::optional<FirstRunWalker> walker;
};

TEST_F(FirstRunWalkGamesTest, TheHandsLeadFromTheGamesTabThroughPlankAndTheWardrobeUntilEveryTabOpens) {
    EXPECT_GT(locks.FramesWithBar(), 0);
    EXPECT_FALSE(locks.Broken()) << "every tab but the pet's is locked until the games tab opens: "
                                 << locks.Broken().value_or("");
    std::vector<std::string> shots;
    ASSERT_TRUE(Testing::WalkGames(*walker, {.shoot = [&](const Testing::HandShot& shot) {
                                       EXPECT_GT(shot.frame, 0);
                                       shots.push_back(shot.what);
                                   }}));
    EXPECT_FALSE(locks.Broken()) << locks.Broken().value_or("");
    EXPECT_EQ(shots.size(), 3u);

    // A restart on the same save: the day's reward greets the returning player first, then the pet's tab and
    // the games tab, each a few seconds; nothing is locked and no hand shows, on any frame.
    const auto store = walker->SharedStore();
    walker.reset();
    Untutored seen;
    FirstRunWalker::Options restart;
    restart.store = store;
    restart.everyFrame = std::ref(seen);
    walker.emplace(std::move(restart));
    ASSERT_TRUE(walker->Start());
    ASSERT_TRUE(walker->TapButton("TakeItButton", 5));
    // The day's coins are revealed over the main screen until collected.
    ASSERT_TRUE(walker->TapButton("CollectButton", 5));
    ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<TabBar>() != nullptr; }, 3));
    const int barFrames = seen.framesWithBar - walker->Frame();
    walker->Seconds(3);
    EXPECT_TRUE(FindTab("Quorbeline") && FindTab("Quorbeline")->IsActive());
    auto* tasks = FirstRunWalker::Find<GameTasksButton>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->GetTransform()->GetLocalScale().y, 1) << "the tasks button at its own size";
    walker->Tap(*FirstRunWalker::Centre(FindTab("Games")->GetTransform()));
    walker->Seconds(3);
    EXPECT_TRUE(FindTab("Games")->IsActive());
    EXPECT_EQ(seen.framesWithBar - walker->Frame(), barFrames) << "the tab bar shows on every frame";
    EXPECT_TRUE(seen.locked.empty()) << *seen.locked.begin();
    EXPECT_TRUE(seen.hands.empty()) << *seen.hands.begin();
    auto tutorials = walker->Project().Resolve<Services::Tutorial::ITutorialService>();
    for (auto step : {TutorialStep::MiniGameOpening, TutorialStep::CustomizationScreen, TutorialStep::RewardsOpening})
        EXPECT_TRUE(tutorials->IsStepCompleted(step)) << TutorialStepNames::NameOf(step);
}

}  // namespace
}  // namespace app
