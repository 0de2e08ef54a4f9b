/*
 * Plays the slicing scene through its test bed to check when throws are slowed and hinted, and
 * when the onboarding game ends. The tests throw and cut items themselves and then advance the
 * app's time to just before and just after each expected change. A separate test checks the camera
 * edge objects with cameras of its own and needs no slicing scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/CameraBoundsAdjuster.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/testing/SlicingTestBed.h"
#include "minigames/slicing/tutorial/TutorialManager.h"
#include "minigames/slicing/tutorial/TutorialPointerWrapper.h"
#include "minigames/slicing/tutorial/TutorialSlicingManager.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Vector3;

// Shared ground of the tutorial tests: Enter must run first, as Throw, Cut and Slowed use the
// scene services it resolves.
class SlicingTutorialsTest : public Testing::SlicingTestBed {
protected:
    // The hint count and the onboarding step are set before StartSlicing, because the tests expect
    // the tutorial managers bound in the scene to depend on them. Erasing the step makes it count
    // as not yet completed.
    void Enter(int hintedThrows, bool onboarding = false) {
        remoteConfig->values["zuvurOvezuTutorialSteps"] = hintedThrows;
        BeginVisit();
        if (onboarding) tutorial->completed.erase(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
        StartSlicing();
        Scene<StagesManager>()->Pause();  // the tests throw their own
        DismissIntro();
        spawning = Scene<SpawningManager>();
        timeScale = Scene<Utils::TimeScale::TimeScaleManager>();
        bus = GameScene()->Resolve<engine::SignalBus>();
    }
    StuffItem* Throw(const char* id = "Apple") {
        return spawning->Spawn(id, SpawnPoint::Center, TargetPoint::TopCenter, PreferredLayerDepth::Closest);
    }
    // Does both halves of a cut by hand: it slices the item, then fires the signal that reports
    // it. `manual` set to false stands for a cut made by a sweep.
    void Cut(StuffItem* item, bool manual = true) {
        item->Slice({0, 0, 1}, {1, 0, 0});
        bus->Fire(CommonItemSlicingSignal{{engine::Ref<StuffItem>(item), manual}});
    }
    bool Slowed() const { return timeScale->TimeScale() < 0.05f; }
    // The display must exist, as the result of Find is used unchecked. A missing pointer child
    // gives null, which the tests assert against before reading what it is attached to.
    TutorialPointerWrapper* Pointer() const {
        engine::Transform* t = engine::GameObject::Find("SlicingDisplay")->GetTransform()->Find("TutorialPointer");
        return t ? t->GetGameObject()->GetComponent<TutorialPointerWrapper>() : nullptr;
    }
    std::shared_ptr<SpawningManager> spawning;
    std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScale;
    std::shared_ptr<engine::SignalBus> bus;
};

TEST_F(SlicingTutorialsTest, WithoutHintedThrowsNothingSlowsDown) {
    Enter(0);
    EXPECT_EQ(GameScene()->TryResolve<TutorialManager>(), nullptr);
    Throw();
    // Longer than the 1.4 seconds after which a hinted throw is found slowed in the next test, so
    // a hint would have shown by now.
    app.Seconds(1.6);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1);
}

TEST_F(SlicingTutorialsTest, TheFirstThrowsAreHintedUntilCutAndAContinueBringsNoHintBack) {
    Enter(3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        StuffItem* item = Throw();
        // The two waits bracket the start of the hint: still full speed at 0.9 seconds, slowed at
        // 1.4.
        app.Seconds(0.9);
        EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1) << "a second after the throw";
        app.Seconds(0.5);
        EXPECT_TRUE(Slowed());
        ASSERT_NE(Pointer(), nullptr);
        EXPECT_EQ(Pointer()->AttachedTo(), item->WholeView()->GetGameObject()) << "the hand swipes over the object";
        Cut(item);
        app.Frames(3);
        EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1) << "back to speed a frame and a physics step after the cut";
        EXPECT_EQ(Pointer()->AttachedTo(), nullptr);
    }
    Throw();
    app.Seconds(1.6);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1) << "the fourth throw is not hinted";

    // Losing 3 hit points brings up the continue offer, and the finished rewarded ad lets the game
    // go on. The throw after it checks that the used-up hint count does not start afresh.
    Scene<HitPointsManager>()->ReduceHitPoints(3);
    app.Seconds(0.6);
    ASSERT_NE(ContinueOffer(), nullptr);
    ContinueOffer()->HandleAdButtonClick();
    app.Frames(2);
    rewarded->Finish(true);
    app.Seconds(0.5);
    DismissIntro();
    Throw();
    app.Seconds(1.6);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1) << "a continue brings no hint back";
}

TEST_F(SlicingTutorialsTest, AQuickCutIsNeverSlowedAndALostHintEndsTheOneWaiting) {
    // Three hints cover the three throws of this test, so the last one staying at full speed is
    // not due to the count running out.
    Enter(3);
    StuffItem* quick = Throw();
    app.Seconds(0.5);
    Cut(quick);
    // Checked on every frame, so even a brief slowdown after the cut would fail.
    for (int i = 0; i < 90; ++i) {
        app.Frame();
        ASSERT_FLOAT_EQ(timeScale->TimeScale(), 1) << "cut within a second of its throw";
    }
    StuffItem* first = Throw();
    app.Seconds(1.4);
    ASSERT_TRUE(Slowed());
    Throw();  // its hint waits its second
    app.Seconds(0.3);
    Cut(first);
    // By now 1.8 seconds have passed since the second throw, well beyond the point where its own
    // hint would have slowed the game.
    app.Seconds(1.5);
    EXPECT_FLOAT_EQ(timeScale->TimeScale(), 1) << "the one hint source ended the waiting hint too";
}

// Hinted throws are 0 here, so the onboarding is tested without slow motion.
TEST_F(SlicingTutorialsTest, TheOnboardingGameEndsASecondAfterItsTenthCut) {
    Enter(0, true);
    auto slicing = GameScene()->TryResolve<TutorialSlicingManager>();
    ASSERT_NE(slicing, nullptr) << "bound while the onboarding asks for it";
    // Eight cuts, then a danger signal that must not count, then one non-manual cut that must: 8 +
    // 0 + 1 = 9. The Peach is the tenth.
    for (int i = 0; i < 8; ++i) Cut(Throw("Lemon"));
    bus->Fire(DangerItemSlicedSignal{{{}, true}});  // a burst raises no cut of its own
    Cut(Throw("Kiwi"), false);                       // a sweep's cut counts
    EXPECT_EQ(slicing->CurrentSlicesCount(), 9);
    Cut(Throw("Peach"));
    // No screen at 0.9 seconds and one at 1.2 place the end about a second after the tenth cut.
    app.Seconds(0.9);
    EXPECT_EQ(RewardScreen(), nullptr);
    app.Seconds(0.3);
    ASSERT_NE(RewardScreen(), nullptr) << "a second after the tenth cut";
    // The stack is measured before the eleventh cut, and the wait that follows exceeds the
    // one-second delay, so a second screen would show up as a larger stack.
    const int stack = screens->GetStackSize();
    Cut(Throw("Apple"));
    app.Seconds(1.5);
    EXPECT_EQ(screens->GetStackSize(), stack) << "later cuts raise no second reward screen";
}

TEST(CameraBoundsAdjusterTest, EdgesFollowTheViewMeasuredOnceAndNotAtZeroSize) {
    engine::testing::TestApp app;
    auto* cameraGo = engine::GameObject::Create("Camera");
    cameraGo->GetTransform()->SetPosition({1, 2, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(0.5f);
    struct Case {
        CameraBoundsAdjuster::Side side;
        Vector3 expected;
    };
    std::vector<std::pair<CameraBoundsAdjuster*, Vector3>> adjusters;
    // Half the view's height is 5 and half its width 5 * 0.5 = 2.5. Around a camera at (1, 2) that
    // puts the top at 7, the bottom at -3, the left at -1.5 and the right at 3.5; z is -10 + 10 =
    // 0.
    for (const Case& c : {Case{CameraBoundsAdjuster::Side::Top, {1, 7, 0}}, Case{CameraBoundsAdjuster::Side::Bottom, {1, -3, 0}},
                          Case{CameraBoundsAdjuster::Side::Left, {-1.5f, 2, 0}}, Case{CameraBoundsAdjuster::Side::Right, {3.5f, 2, 0}}}) {
        auto* adjuster = engine::GameObject::Create("Edge")->AddComponent<CameraBoundsAdjuster>();
        adjuster->Setup(camera, 10, c.side, true);
        adjusters.push_back({adjuster, c.expected});
    }
    app.Frame();
    for (auto [adjuster, expected] : adjusters)
        EXPECT_LT(Vector3::Distance(adjuster->GetTransform()->GetPosition(), expected), 1e-4f);
    // With the new aspect the half width would be 5. The right edge is expected at 0 + 2.5, so the
    // first measurement is kept while the position is followed.
    camera->SetAspect(1);
    cameraGo->GetTransform()->SetPosition({0, 0, -10});
    app.Frame();
    EXPECT_LT(Vector3::Distance(adjusters[3].first->GetTransform()->GetPosition(), {2.5f, 0, 0}), 1e-4f)
        << "the camera's move is followed, its new aspect not";

    auto* late = engine::GameObject::Create("Late")->AddComponent<CameraBoundsAdjuster>();
    auto* minimised = engine::GameObject::Create("Minimised")->AddComponent<engine::Camera>();
    minimised->SetOrthographic(true);
    minimised->SetOrthographicSize(0);
    late->Setup(minimised, 10, CameraBoundsAdjuster::Side::Top, true);
    app.Frame();
    // The frame at size 0 must not count as the one measurement: had it been kept, the top edge
    // would stay at 0 instead of moving to 4.
    minimised->SetOrthographicSize(4);
    minimised->SetAspect(1);
    app.Frame();
    EXPECT_NEAR(late->GetTransform()->GetPosition().y, 4, 1e-4f) << "a view of no size is measured again";
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
