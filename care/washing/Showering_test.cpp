// Rinsing the lathered pet with the shower and by popping bubbles, through real touches.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "care/washing/ShowerArt.h"
#include "care/washing/testing/RinseRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Care::Washing {
namespace {

using engine::Vector2;
using engine::Vector3;
using Testing::RinseRig;

// Where the shower hangs in the rig's view: its mount at the top, the shipped share of the half width
// across to the player's right (world -x: the camera looks back from +z), the head hanging below.
const float x = -Game::Care::Washing::ShowerArt::Load(PET_ASSETS_DIR)->SideShare() * RinseRig::kCameraSize *
                RinseRig::kWidth / RinseRig::kHeight;

TEST(ShoweringTest, TheShowerWaitsAboveTheViewComesDownWhenSoapingFinishesAndOnlyTheHeadIsGrabbed) {
    RinseRig rig({{0, 0, 0}});
    ShowerView* shower = rig.shower.Get();
    ASSERT_NE(shower, nullptr);
    const Vector3 rest = shower->IdleShowerPosition();
    EXPECT_NEAR(rest.x, x, 1e-4f);
    EXPECT_GT(rig.Screen(rig.Head()->GetPosition()).y, RinseRig::kHeight) << "out of view before soaping";
    EXPECT_LT(rig.Screen(rest).y, RinseRig::kHeight - 50) << "in view once down";

    // Aimed above the resting place, because the shower has not come down to it yet.
    rig.Tap(rig.Screen(rest + Vector3::Up() * 6));
    EXPECT_EQ(rig.starts, 0) << "nothing to rinse yet";

    rig.Lather();
    EXPECT_LT((rig.Head()->GetPosition() - rest).Magnitude(), 1e-3f) << "down in 0.6 s";
    // By now the shower may be grabbed, so this refusal comes from missing the head and not from
    // unfinished soaping.
    rig.Tap(rig.HeadOnScreen() + Vector2{150, 0});
    EXPECT_EQ(rig.starts, 0) << "beside the head is no grab";

    rig.Grab();
    EXPECT_EQ(rig.starts, 1);
    EXPECT_TRUE(rig.rinse->IsDragging());
    EXPECT_TRUE(shower->ShowerParticles()->IsPlaying()) << "the water runs while held";
    EXPECT_TRUE(rig.showerSound->Instance()->IsPlaying());
    EXPECT_EQ(rig.Events("hygiene/washing_showering_started"), 1);
    rig.Up();
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FALSE(shower->ShowerParticles()->IsPlaying());
    EXPECT_FALSE(rig.showerSound->Instance()->IsPlaying());
}

TEST(ShoweringTest, TheWaterWashesOneBubblePerMoveAlsoWhileTheFingerHoldsStill) {
    // Under the head: a pair at one point (only their depth differs), and three more lower down; one
    // well aside stays.
    RinseRig rig({{x, 0, 0}, {x, 0, 3}, {x, -1, 0}, {x, -2, 0}, {x, -3, 0}, {x + 3, -1, 0}});
    rig.Lather();
    ASSERT_EQ(rig.Lathered(), 6);
    rig.GrabAndTrack();
    // Straight down to just above the pair: every frame's move washes one, the nearest first.
    rig.DragTo({x, 1.5f, 0}, 1);
    std::vector<int> gone;
    // Eight frames for five reachable bubbles leave some slack: a frame may wash nothing, but none
    // may wash two.
    for (int frame = 0; frame < 8; ++frame) {
        const int before = rig.Lathered();
        rig.Frames(1);
        gone.push_back(before - rig.Lathered());
    }
    for (int g : gone) EXPECT_LE(g, 1) << "one bubble per pointer event";
    EXPECT_FALSE(rig.Bubble(0)->IsActive());
    EXPECT_FALSE(rig.Bubble(1)->IsActive());
    EXPECT_FALSE(rig.Bubble(4)->IsActive()) << "the finger holding still keeps rinsing";
    EXPECT_TRUE(rig.Bubble(5)->IsActive()) << "out of the water's reach";
    EXPECT_EQ(rig.Lathered(), 1);
    EXPECT_TRUE(rig.rinse->IsDragging());
    // The share counts the whole foam, including the bubble set aside: 5 of 6 gone.
    EXPECT_NEAR(rig.progress.back(), 5.0f / 6.0f, 1e-6f);
}

TEST(ShoweringTest, TheEarlierOfTwoBubblesAtOnePointGoesFirst) {
    // The two differ only in depth, 2 against -2. As each is taken at the origin's depth, they tie
    // along the ray and the order in the foam decides.
    RinseRig rig({{x, -1, 2}, {x, -1, -2}});
    rig.Lather();
    rig.GrabAndTrack();
    // A move event without any travel, enough to wash a single bubble.
    rig.MoveTo(rig.fingerAt);
    EXPECT_FALSE(rig.Bubble(0)->IsActive());
    EXPECT_TRUE(rig.Bubble(1)->IsActive());
}

TEST(ShoweringTest, TheHeadTrailsTheFingerButNeverGoesBelowTheFloor) {
    RinseRig rig({{0, 0, 0}});
    rig.Lather();
    rig.GrabAndTrack();
    rig.DragTo({x, 2, 0}, 4, 90);
    EXPECT_NEAR(rig.Head()->GetPosition().y, 2, 0.05f) << "the head reaches the finger";
    // The lowest height is sampled every frame, so a dip below the floor that recovers later would
    // still be caught.
    float lowest = 1e9f;
    // The finger goes 8 units under the floor, and the head has to stop at 0 all the same.
    rig.DragTo({x, -8, 0}, 6);
    for (int frame = 0; frame < 90; ++frame) {
        rig.Frames(1);
        lowest = std::fmin(lowest, rig.Head()->GetPosition().y);
    }
    EXPECT_GT(lowest, -0.05f) << "held at the floor, height 0";
    EXPECT_NEAR(rig.Head()->GetPosition().y, 0, 0.05f);
    // Turned by 180 degrees about z, the head's up axis points down, which is the way the water
    // runs.
    EXPECT_NEAR(rig.Head()->GetLocalEulerAngles().z, 180, 0.5f) << "straight under the mount it hangs upright";

    // Sideways the head tilts away from the mount, and the water with it.
    rig.DragTo({x + 4, 0, 0}, 6, 60);
    // An x part above 0.2 means the axis leans at least about 11.5 degrees from the vertical; the
    // negative y below shows that it still points down.
    EXPECT_GT(rig.Head()->Up().x, 0.2f) << "swung to +x, it sprays further out to +x";
    EXPECT_LT(rig.Head()->Up().y, 0);
}

TEST(ShoweringTest, ReleasingWithBubblesLeftEndsTheGrabOnlyAndAfterTheLastTheWashEndsOnceItsReturnIsOver) {
    RinseRig rig({{x, 0, 0}, {x, -1.5f, 0}, {x + 3, 0, 0}});
    rig.Lather();
    const Vector3 rest = rig.shower.Get()->IdleShowerPosition();
    rig.GrabAndTrack();
    rig.DragTo({x, 1, 0}, 2, 30);
    // The two bubbles under the mount are gone, and the one 3 units aside is out of the water's
    // reach.
    ASSERT_EQ(rig.Lathered(), 1);
    rig.Up();
    EXPECT_EQ(rig.ends, 1);
    EXPECT_TRUE(rig.rinse->IsShowerAnimating());
    // The return locks the shower: this press lands right on the head and still starts nothing.
    rig.Down(rig.HeadOnScreen());
    EXPECT_EQ(rig.starts, 1) << "no grab while it swings back";
    rig.Up();
    // Longer than the return of 1 second, so the shower can be grabbed again.
    rig.Seconds(1.1);
    EXPECT_FALSE(rig.rinse->IsShowerAnimating());
    EXPECT_LT((rig.Head()->GetPosition() - rest).Magnitude(), 1e-3f) << "back at rest";
    EXPECT_EQ(rig.finished, 0) << "a bubble is left";

    rig.GrabAndTrack();
    EXPECT_EQ(rig.starts, 2) << "grabbed again, the rinse goes on";
    rig.DragTo({x + 3, 1, 0}, 3, 40);
    EXPECT_EQ(rig.Lathered(), 0);
    rig.Up();
    // 0.9 seconds falls just short of the 1 second return, and the further 0.2 carries it past the
    // end. The two checks together pin the report to the return and not to the release.
    rig.Seconds(0.9);
    EXPECT_EQ(rig.finished, 0) << "the wash ends when the shower is back";
    rig.Seconds(0.2);
    EXPECT_EQ(rig.finished, 1);

    // The same wash never ends twice, and the next one opens the shower only once it is soaped.
    rig.GrabAndTrack();
    rig.Up();
    rig.Seconds(1.2);
    EXPECT_EQ(rig.finished, 1);
    // Resetting takes back the finished soaping, so the shower refuses the next grab until the pet
    // is lathered again.
    rig.soaping->ResetSoaping();
    const int starts = rig.starts;
    rig.Grab();
    EXPECT_EQ(rig.starts, starts) << "not soaped in this wash";
    rig.Up();
    rig.Lather();
    rig.GrabAndTrack();
    EXPECT_EQ(rig.starts, starts + 1);
}

// A cluster of three lathered bubbles round the tap point and one far off.
std::vector<Vector3> Cluster() { return {{0, 0, 0}, {0.6f, 0, 0}, {0, -0.6f, 0.5f}, {4, 4, 0}}; }

TEST(BubblesPopTest, ATapPopsTheClusterUnderItWithOneEventOneSoundAndABurstPerBubble) {
    RinseRig rig(Cluster());
    rig.Lather({0.9f, 0.3f, 0.6f, 1});
    // Across the view the three bubbles lie about 0.22, 0.41 and 0.54 from this point, and the
    // fourth about 5.6. The depth of 0.5 on the third does not count, because the distance is
    // taken from the ray.
    rig.Tap(rig.Screen({0.2f, -0.1f, 0}));
    EXPECT_EQ(rig.popped.size(), 3u) << "every lathered bubble within 1 of the ray";
    // The popped list grows per bubble, while this counter grows per tap.
    EXPECT_EQ(rig.taps, 1);
    EXPECT_EQ(rig.Events("hygiene/washing_bubble_pop"), 1);
    EXPECT_EQ(rig.PopsPlaying(), 1);
    // The haptics go with the bubbles, three in all, though the sound plays once.
    EXPECT_EQ(rig.vibration->played, std::vector<engine::HapticType>(3, engine::HapticType::SoftImpact));
    EXPECT_EQ(rig.BurstsPlaying(), 3);
    const auto* burst = rig.bursts[0].Get();
    EXPECT_EQ(burst->Main().startColor.min, engine::Color(0.9f, 0.3f, 0.6f, 1)) << "the bubble's colour";
    // The burst is placed one unit forward of the bubble, not at its centre.
    EXPECT_LT((burst->GetTransform()->GetPosition() - (rig.popped[0] + Vector3::Forward())).Magnitude(), 1e-4f);
    EXPECT_TRUE(rig.Bubble(3)->IsActive());
    // Three of four bubbles are gone, and this is reported at the tap without waiting for the pops
    // to end.
    EXPECT_NEAR(rig.progress.back(), 0.75f, 1e-6f);
    rig.Seconds(0.3);
    EXPECT_EQ(rig.finished, 0) << "a bubble is left";

    // The last one: the wash ends once as it vanishes.
    rig.Tap(rig.Screen({4, 4, 0}));
    // The bubble no longer counts as lathered, but its pop is still running.
    EXPECT_EQ(rig.finished, 0) << "not before its pop is over";
    rig.Seconds(0.3);
    EXPECT_EQ(rig.finished, 1);
}

TEST(BubblesPopTest, WhenEveryBurstIsBusyTheRestPopWithoutOne) {
    std::vector<Vector3> many;
    // The bubbles stand from 0 to 0.5 along x, so a tap at 0.25 is at most 0.25 away from each and
    // reaches all six.
    for (int i = 0; i < 6; ++i) many.push_back({0.1f * static_cast<float>(i), 0, 0});
    RinseRig rig(many);
    rig.Lather();
    rig.Tap(rig.Screen({0.25f, 0, 0}));
    EXPECT_EQ(rig.popped.size(), 6u);
    EXPECT_EQ(rig.BurstsPlaying(), BubblesPopInstaller::kBursts);
    rig.Seconds(0.5);
    EXPECT_EQ(rig.BurstsPlaying(), 0) << "a burst plays once";
    EXPECT_EQ(rig.finished, 1) << "the last tap's bubbles end the wash once, not once each";
}

TEST(BubblesPopTest, TapsThatPopNothing) {
    // Each case breaks one condition of a pop: finished soaping, a bubble in reach, or a finger
    // that stays put. The slide is in pixels.
    struct Case {
        const char* what;
        bool lather;
        Vector3 at;
        float slide;
    } cases[] = {
        {"before soaping has finished", false, {0, 0, 0}, 0},
        {"on empty space", true, {2, 2, 0}, 0},
        {"sliding a pixel", true, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, so nothing popped or counted carries over.
        RinseRig rig(Cluster());
        if (c.lather) rig.Lather();
        const Vector2 at = rig.Screen(c.at);
        rig.Down(at);
        // A move is sent in every case, for the first two with no travel, so only the third
        // differs by its sliding.
        rig.MoveTo(at + Vector2{c.slide, 0});
        rig.Up();
        EXPECT_TRUE(rig.popped.empty()) << c.what;
        EXPECT_EQ(rig.taps, 0) << c.what;
        EXPECT_TRUE(rig.analytics->events.empty()) << c.what;
        EXPECT_EQ(rig.PopsPlaying(), 0) << c.what;
    }
}

TEST(BubblesPopTest, TheReleaseOfATapOverTheInterfacePopsNothingBehindIt) {
    RinseRig rig(Cluster());
    rig.Lather();
    rig.Tap(rig.Screen({2, 2, 0}));
    engine::UiFactory::CreateEventSystem();
    auto* canvas = engine::UiFactory::CreateCanvas("Strip", 10, {RinseRig::kWidth, RinseRig::kHeight}, 0);
    auto* panel = engine::UiFactory::CreateImage("Panel", canvas->GetTransform(), engine::Color::Clear());
    // The panel is invisible but covers the whole canvas: what blocks the tap is the interface
    // under the finger, not anything seen.
    panel->GetRectTransform()->Stretch();
    rig.Tap(rig.Screen({0, 0, 0}));
    EXPECT_TRUE(rig.popped.empty());
    EXPECT_EQ(rig.taps, 0);

    engine::GameObject::Destroy(canvas->GetGameObject());
    // The frame lets the destruction take effect; until then the panel could still catch the
    // pointer.
    rig.Frames(1);
    rig.Tap(rig.Screen({0, 0, 0}));
    EXPECT_EQ(rig.popped.size(), 3u) << "once the panel is gone the same tap pops";
}

TEST(RinseNeedsTest, OverTwoWashesTheNeedRisesFromEachWashsStartByTheShareGoneAndTheImpactLandsOncePerWash) {
    // Four lathered bubbles under the shower, plus one never lathered in the first wash.
    RinseRig rig({{x, 0, 0}, {x, -1, 0}, {x, -2, 0}, {x, -3, 0}}, 0.3f, R"([{"type": 0, "impact": 10}])");
    rig.Lather();
    rig.GrabAndTrack();
    rig.DragTo({x, 1, 0}, 2, 30);
    rig.Up();
    // The end is reported only after the return of 1 second, so the wait has to outlast it.
    rig.Seconds(1.1);
    ASSERT_EQ(rig.finished, 1);
    ASSERT_FALSE(rig.levelAtRinse.empty());
    // Each report is paired with the level read at that moment. From 0.3, a share of 0.25 gives
    // 0.475, 0.5 gives 0.65 and 1 gives the full level.
    for (std::size_t i = 0; i < rig.progress.size(); ++i)
        EXPECT_NEAR(rig.levelAtRinse[i], 0.3f + (1 - 0.3f) * rig.progress[i], 1e-5f) << i;
    EXPECT_FLOAT_EQ(rig.Level<Game::Properties::WashingProperty>(), 1);
    // Mood starts at 0.5 and an impact of 10 adds 0.1; applied twice it would already be 0.7.
    EXPECT_NEAR(rig.Level<Game::Properties::MoodProperty>(), 0.6f, 1e-5f) << "the impact, once";

    // A day later the need has fallen; the second wash is by popping and starts from there, not from the
    // first wash's start.
    rig.SetLevel<Game::Properties::WashingProperty>(0.5f);
    rig.NextWash();
    // Both lists are emptied together so that their indices keep matching and cover the second
    // wash alone.
    rig.progress.clear();
    rig.levelAtRinse.clear();
    for (int i = 0; i < 4; ++i) {
        rig.Tap(rig.Screen({x, -static_cast<float>(i), 0}));
        // Lets each pop finish before the next tap; the last wait also covers the end of the wash.
        rig.Seconds(0.3);
    }
    ASSERT_EQ(rig.progress.size(), 4u);
    for (std::size_t i = 0; i < rig.progress.size(); ++i)
        EXPECT_NEAR(rig.levelAtRinse[i], 0.5f + 0.5f * rig.progress[i], 1e-5f) << i;
    EXPECT_EQ(rig.finished, 2);
    EXPECT_NEAR(rig.Level<Game::Properties::MoodProperty>(), 0.7f, 1e-5f) << "once more for the second wash";
}

TEST(RinseNeedsTest, AnUnreadableImpactIsTakenAsEmpty) {
    RinseRig rig({{0, 0, 0}}, 0.3f, "[{not json");
    rig.Lather();
    rig.Tap(rig.Screen({0, 0, 0}));
    rig.Seconds(0.3);
    EXPECT_EQ(rig.finished, 1);
    // The bad list costs only the impact: rinsing still fills the Washing need, and Mood stays at
    // its starting 0.5.
    EXPECT_FLOAT_EQ(rig.Level<Game::Properties::WashingProperty>(), 1);
    EXPECT_FLOAT_EQ(rig.Level<Game::Properties::MoodProperty>(), 0.5f);
}

TEST(ShoweringTest, ClosingTheSceneMidRinseLeavesNoListenerNoCopiedSoundAndReportsNothing) {
    struct Case {
        const char* what;
        // Chooses the moment of closing: with the head in hand, or with the foam gone and the end
        // of the wash still pending.
        bool rinsedAndReleased;
    } cases[] = {{"while the shower is held", false}, {"while it swings back after the last bubble", true}};
    for (const auto& c : cases) {
        RinseRig rig({{x, 0, 0}}, 0.3f, R"([{"type": 0, "impact": 10}])");
        rig.Lather();
        rig.GrabAndTrack();
        if (c.rinsedAndReleased) {
            rig.DragTo({x, 1, 0}, 2, 10);
            ASSERT_EQ(rig.Lathered(), 0) << c.what;
            rig.Up();
            // Halfway through the 1 second return, so the report of the end is still outstanding
            // when the scene closes.
            rig.Seconds(0.5);
        }
        auto* copy = rig.showerSound->Instance();
        ASSERT_NE(copy, nullptr) << c.what;
        // The reference tells whether the object still lives after the scene is closed, which the
        // plain pointer could not.
        engine::Ref<engine::GameObject> copyObject(copy->GetGameObject());
        // Stored rather than assumed to be 0, since the second case has already released the
        // shower once.
        const int ends = rig.ends;
        rig.CloseScene();
        rig.Frames(1);
        EXPECT_FALSE(copyObject) << c.what << ": the copied source goes with the scene";
        // The touches go on after closing, so a listener left behind would show up in the counts.
        rig.MoveTo(rig.fingerAt + Vector2{0, -100});
        rig.Up();
        // Longer than a full return, so a swing left running would have reached its end and
        // reported the wash.
        rig.Seconds(1.2);
        EXPECT_EQ(rig.ends, ends) << c.what << ": no one listens any more";
        EXPECT_EQ(rig.finished, 0) << c.what;
        EXPECT_FLOAT_EQ(rig.Level<Game::Properties::MoodProperty>(), 0.5f) << c.what << ": no impact";
    }
}

}  // namespace
}  // namespace Game::Care::Washing
