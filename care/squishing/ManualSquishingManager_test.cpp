// Squeezing the pet through the real input path: the engine's input simulator, the input service, and
// the scene's installers.
#include "care/squishing/ManualSquishingManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "care/mesh/UpdatableMeshExtensions.h"
#include "care/prefab/testing/ShotProbe.h"
#include "care/squishing/testing/SqueezeScene.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "pet/needs/MoodProperty.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::Care {
namespace {

using engine::Vector2;
using Game::Quorbeline::View::KeyPointType;
using Testing::SqueezeScene;

// The dynamic_cast gives null for any other state, and also when there is no current state, so
// both count as not idle.
bool IsIdle(const SqueezeScene& s) {
    return dynamic_cast<Game::Quorbeline::StateMachine::States::IdleState*>(s.instance->StateMachine()->CurrentState().get());
}

TEST(ManualSquishingTest, TwoFingersPullBothCheeksAndTheBodyRestsThreeSecondsAfterTheLastLifts) {
    SqueezeScene s;
    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    // The direction from the right cheek to the left, scaled to a length of 60: a difference of
    // (-120, 0) is multiplied by 60 / 120 and becomes (-60, 0). The cheeks must project to
    // different points, or this divides by zero.
    const Vector2 apart = (left - right) * (60 / (left - right).Magnitude());
    s.Down(0, left);
    s.Down(1, right);
    s.Drag(0, left, apart, 5);
    s.Drag(1, right, apart * -1, 5);
    ASSERT_EQ(s.squishing->HeldPointers(), 2);
    const int g0 = s.squishing->GroupOf(0), g1 = s.squishing->GroupOf(1);
    EXPECT_NE(g0, g1);
    EXPECT_TRUE(s.controller->IsHeld(g0) && s.controller->IsHeld(g1));
    // A group leads with the vertex that was touched, so its front tells which cheek finger 0 took
    // hold of.
    EXPECT_EQ(s.controller->GetVerticesGroup(g0).front(), s.KeyVertex(KeyPointType::CheekLeft));
    EXPECT_EQ(s.Touches(), 2);
    s.Frames(20);
    const int leftCheek = s.KeyVertex(KeyPointType::CheekLeft), rightCheek = s.KeyVertex(KeyPointType::CheekRight);
    EXPECT_LT(s.Now(leftCheek).x, s.Rest(leftCheek).x - 1) << "pulled out to the left";
    EXPECT_GT(s.Now(rightCheek).x, s.Rest(rightCheek).x + 1) << "and to the right";

    s.Up(1);
    EXPECT_FALSE(s.controller->IsHeld(g1));
    EXPECT_EQ(s.Touches(), 1);
    // Longer than the 3 s settling run, so a stop wrongly started by finger 1's lift would have
    // happened by now.
    s.Seconds(4);
    EXPECT_TRUE(s.mesh->IsUpdating()) << "one finger still holds";
    s.Up(0);
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_EQ(s.Touches(), 0);
    s.Seconds(2.5);
    EXPECT_TRUE(IsIdle(s));
    EXPECT_TRUE(s.mesh->IsUpdating()) << "settling";
    // A new touch within the settling keeps the body going past the first stop.
    s.Down(2, s.ScreenOf(KeyPointType::Nose));
    s.Up(2);
    // This is 3.5 s after finger 0 lifted, past the stop that lift asked for at 3 s, but only 1 s
    // after finger 2 lifted.
    s.Seconds(1);
    EXPECT_TRUE(s.mesh->IsUpdating()) << "the new touch's own 3 s run";
    // Now 3.2 s have passed since finger 2 lifted, just beyond its own run.
    s.Seconds(2.2);
    EXPECT_FALSE(s.mesh->IsUpdating());
}

TEST(ManualSquishingTest, TouchesOnUiOnEmptySpaceOrOnAStaticVertexGrabNothing) {
    SqueezeScene s;
    // The bottom of the body is held fixed by the updater.
    int fixed = -1;
    // Stops at the first static vertex whose rest z is above 1. If there is none, fixed stays -1
    // and the ASSERT_GE below ends the test before it is used as an index.
    for (int v = 0; v < s.mesh->VerticesCount() && fixed < 0; ++v)
        if (UpdatableMeshExtensions::IsVertexStatic(*s.mesh, v) && s.Rest(v).z > 1) fixed = v;
    // A panel over the pet's mouth, as a screen's button would be.
    engine::UiFactory::CreateEventSystem();
    auto* canvas = engine::UiFactory::CreateCanvas("Screen", 0, {540, 960}, 0);
    auto* panel = engine::UiFactory::CreateImage("Panel", canvas->GetTransform(), engine::Color::Clear())->GetRectTransform();
    const Vector2 mouth = s.ScreenOf(KeyPointType::Mouth);
    // Anchored to the bottom-left corner with a centred pivot, the panel can take the mouth's
    // screen point as its position, as long as one canvas unit is one pixel. It then covers 30
    // units to each side of the mouth.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0.5f, 0.5f});
    panel->SetAnchoredPosition(mouth);
    panel->SetSizeDelta({60, 60});
    s.Frames(1);
    struct Case {
        const char* name;
        Vector2 at;
    };
    const Case cases[] = {
        {"empty space", s.Screen({6, 11, 0})},
        {"a screen over the pet", mouth},
    };
    for (const Case& c : cases) {
        s.Down(0, c.at);
        // The drag matters as much as the press: a finger that went down on nothing must not pick
        // up the body by moving.
        s.Drag(0, c.at, {30, 30}, 3);
        EXPECT_EQ(s.squishing->HeldPointers(), 0) << c.name;
        EXPECT_EQ(s.Touches(), 0) << c.name;
        s.Up(0);
        EXPECT_FALSE(s.mesh->IsUpdating()) << c.name;
    }
    ASSERT_GE(fixed, 0);
    s.Down(0, s.Screen(s.World(fixed)));
    EXPECT_EQ(s.squishing->HeldPointers(), 0) << "a static vertex";
    s.Up(0);
    // The control for the zero counts above, which would also hold in a scene where no touch ever
    // reached the pet.
    s.Down(0, s.ScreenOf(KeyPointType::Nose));
    EXPECT_EQ(s.squishing->HeldPointers(), 1) << "the same scene does squeeze";
}

// A need level the pet can be squeezed from, away from both ends.
void SetMood(SqueezeScene& s, float progress) {
    auto mood = s.run.Get<Game::Properties::MoodProperty>();
    // UpdateLevelValue is given a difference in level units, not a target. With a range of 0 to
    // 100, going from 0.5 to 0.3 passes -20.
    mood->UpdateLevelValue((progress - mood->Progress()) * (mood->Max() - mood->Min()));
}

TEST(ManualSquishingTest, ARefusedTouchShowsTheRefusalAsksForTheNeedAndHoldsNothing) {
    // No mood is ever above 100 %.
    const nlohmann::ordered_json unmet = R"([{"type": 0, "level": 101}])";
    struct Case {
        const char* name;
        bool tutorialDone;
        bool refused;
    };
    // Both cases carry the same unmet list and differ only in the lesson flag, so the second shows
    // that the list has no say until the lesson is done.
    for (const Case& c : {Case{"after the lesson", true, true}, Case{"during the lesson nothing is asked", false, false}}) {
        SqueezeScene s({.squishing = {.propertiesImpact = false, .analytics = false},
                        .tutorialDone = c.tutorialDone,
                        .remote = {{"squishingRestrictions", unmet}}});
        // Made after the scene, so the error count is about the touch and not about setting the
        // scene up.
        engine::Log::Capture log;
        s.Down(0, s.ScreenOf(KeyPointType::Nose));
        // Read before the drag, so it is what the press alone left in the animator.
        const bool refusing = s.view->Animator()->GetBool("Refuses");
        EXPECT_EQ(log.Count("error"), 0) << c.name << ": a refusal is game play, not a fault";
        EXPECT_EQ(log.Contains("the pet refuses the squeeze"), c.refused) << c.name;
        s.Drag(0, s.ScreenOf(KeyPointType::Nose), {40, 0}, 3);
        EXPECT_EQ(refusing, c.refused) << c.name;
        // Counted after the three drag steps: a refused finger asks once when it goes down, not
        // again with each move.
        EXPECT_EQ(s.levelRequests, c.refused ? 1 : 0) << c.name;
        EXPECT_EQ(s.squishing->HeldPointers(), c.refused ? 0 : 1) << c.name;
        EXPECT_EQ(s.Touches(), c.refused ? 0 : 1) << c.name;
        EXPECT_EQ(s.mesh->IsUpdating(), !c.refused) << c.name;
        s.Up(0);
        EXPECT_EQ(s.Touches(), 0) << c.name;
    }
}

TEST(ManualSquishingTest, StopLetsGoOfEveryFingerEndsItsTouchAndPaysNothingAndStartListensOnceAgain) {
    // The properties impact stays on, since the test has to show that Stop pays nothing.
    // Restrictions are off so that the low mood set below cannot make the pet refuse.
    SqueezeScene s({.squishing = {.analytics = false, .restriction = false}});
    SetMood(s, 0.3f);
    // Counts starts on the controller, while ends counts finished squeezes on the manager. Each
    // counter's address serves as its listener's owner.
    int pins = 0;
    s.controller->OnSquishingStart().AddListener(Utils::Events::Listener<SquishingEvent>(&pins, [&](const SquishingEvent&) { ++pins; }));
    int ends = 0;
    s.squishing->OnSquishingEnd().AddListener(Utils::Events::Listener<ManualSquishingEvent>(&ends, [&](const ManualSquishingEvent&) { ++ends; }));
    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    s.Down(0, left);
    s.Down(1, right);
    s.Drag(0, left, {0, 80}, 4);
    // Asked for before Stop, because afterwards no finger is held that could be looked up.
    const int g0 = s.squishing->GroupOf(0), g1 = s.squishing->GroupOf(1);
    // Taken just before Stop, so the comparison further down covers the stop, the late lifts and
    // the settling.
    const float mood = s.run.Get<Game::Properties::MoodProperty>()->Progress();
    s.squishing->Stop();
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_FALSE(s.controller->IsHeld(g0) || s.controller->IsHeld(g1));
    EXPECT_EQ(s.Touches(), 0) << "each held finger's touch ended";
    EXPECT_EQ(ends, 0) << "an interrupted squeeze is not a squeeze";
    // A repeated Stop and lifts that arrive after it must change nothing. Unlike pins, ends is
    // never reset, so its final count of 1 also proves that these lifts raised no end.
    s.squishing->Stop();
    s.Up(0);
    s.Up(1);
    s.Seconds(3.2);
    EXPECT_TRUE(IsIdle(s)) << "free again to eat, sleep and talk";
    EXPECT_FALSE(s.mesh->IsUpdating()) << "the body settled";
    EXPECT_NEAR(s.run.Get<Game::Properties::MoodProperty>()->Progress(), mood, 0.002f) << "no need changed";

    // If the second Start subscribed to the input again, the single press below would bring pins
    // to 2.
    s.squishing->Start();
    s.squishing->Start();  // a second pause ending
    pins = 0;
    s.Down(2, s.ScreenOf(KeyPointType::Nose));
    EXPECT_EQ(pins, 1) << "one group per finger";
    EXPECT_EQ(s.squishing->HeldPointers(), 1);
    s.Up(2);
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_EQ(ends, 1);
}

TEST(ManualSquishingTest, TheSceneEndingMidSqueezeLeavesNothingPinnedAndADisposedManagerIgnoresStart) {
    SqueezeScene s;
    s.Down(0, s.ScreenOf(KeyPointType::CheekLeft));
    s.Drag(0, s.ScreenOf(KeyPointType::CheekLeft), {-50, 30}, 4);
    const int group = s.squishing->GroupOf(0);
    // Without a real group, the IsHeld check after the disposal could pass without proving
    // anything.
    ASSERT_GE(group, 0);
    // Finger 0 is still down here, so the release has to come from the disposal itself. The
    // fixture keeps the manager and the controller alive, which is why both can still be read
    // afterwards.
    s.scene->Dispose();
    EXPECT_FALSE(s.controller->IsHeld(group));
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_EQ(s.Touches(), 0);
    // The washing scene lifts its pause while the scene is being torn down.
    s.squishing->Start();
    EXPECT_FALSE(s.squishing->IsStarted());
    // The old finger's lift and a new press both reach the input after the disposal, and neither
    // may bring the squeeze back.
    s.Up(0);
    s.Down(1, s.ScreenOf(KeyPointType::Nose));
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_EQ(s.Touches(), 0);
    s.Seconds(3.2);
    EXPECT_FALSE(s.mesh->IsUpdating());
}

TEST(ManualSquishingTest, TheImpactGrowsWithTheDragAfterTheLessonAndIsWholeDuringIt) {
    // Both lists are JSON string values rather than parsed arrays, because the manager takes
    // StringValue() and parses the text itself. That is how the second one, cut off after a comma,
    // gets as far as the parser.
    const nlohmann::ordered_json impact = R"([{"type": 0, "impact": 20}])";
    const nlohmann::ordered_json unreadable = "[{\"type\": 0,";
    struct Case {
        const char* name;
        bool tutorialDone;
        float dragShare;  // of the screen width
        float multiplier;
        const nlohmann::ordered_json* list;
    };
    // The unreadable list is paired with a drag of one full screen width, so its zero gain comes
    // from the list and not from the distance.
    const Case cases[] = {
        {"half a screen", true, 0.5f, 0.5f, &impact},
        {"more than a screen counts as one", true, 1.5f, 1, &impact},
        {"a poke", true, 0, 0, &impact},
        {"during the lesson", false, 0.5f, 1, &impact},
        {"an unreadable list changes nothing", true, 1, 0, &unreadable},
    };
    for (const Case& c : cases) {
        // The same list goes under both keys, so the lesson case differs in its scaling and not in
        // what it reads.
        SqueezeScene s({.squishing = {.analytics = false, .restriction = false},
                        .tutorialDone = c.tutorialDone,
                        .remote = {{"squishingByActionImpact", *c.list}, {"tutorialSquishingByActionImpact", *c.list}}});
        // A start of 0.2 leaves room for the largest expected gain, which ends at 0.4, so the top
        // of the range cannot cut it short.
        SetMood(s, 0.2f);
        const float before = s.run.Get<Game::Properties::MoodProperty>()->Progress();
        const Vector2 nose = s.ScreenOf(KeyPointType::Nose);
        s.Down(0, nose);
        // There and back, so the finger ends near where it began: the length counts, not the reach.
        const float half = 540 * c.dragShare / 2;
        // A share of 0.5 makes half 135 pixels: 135 out and 135 back is a path of 270, half of
        // 540. The poke has half at 0 and sends no move at all.
        if (half > 0) {
            s.Drag(0, nose, {half, 0}, 6);
            s.Drag(0, nose + Vector2(half, 0), {-half, 0}, 6);
        }
        s.Up(0);
        const float gained = s.run.Get<Game::Properties::MoodProperty>()->Progress() - before;
        // An impact of 20 is 0.2 of the mood's range, so half a screen should give 0.2 * 0.5 =
        // 0.1, and 1.5 screens, capped at one, 0.2.
        EXPECT_NEAR(gained, 0.2f * c.multiplier, 0.003f) << c.name;
    }
}

TEST(ManualSquishingTest, SqueezesWithinTwoSecondsAreReportedOnce) {
    SqueezeScene s({.squishing = {.propertiesImpact = false, .restriction = false}});
    const Vector2 nose = s.ScreenOf(KeyPointType::Nose);
    // Each pass waits 0.4 s, so the three squeezes begin at roughly 0, 0.4 and 0.8 s, all inside
    // the two seconds.
    for (int i = 0; i < 3; ++i) {
        s.Down(i, nose);
        s.Drag(i, nose, {20, 10}, 3);
        s.Up(i);
        s.Seconds(0.4);
    }
    EXPECT_EQ(s.analytics->events, std::vector<std::string>{"mood/squishing_action"});
    // The waits now add up to 3 * 0.4 + 1 = 2.2 s, so more than two seconds separate the next
    // squeeze from the reported one.
    s.Seconds(1);
    s.Down(5, nose);
    s.Drag(5, nose, {20, 10}, 2);
    // Finger 5 is still down, so the report does not wait for the lift.
    EXPECT_EQ(s.analytics->events.size(), 2u) << "2 s later the next squeeze is reported";
}

TEST(ManualSquishingScreenshotTest, TwoFingersPullBothCheeksOutsideTheRestOutline) {
    SqueezeScene s({.squishing = {.planeDistance = 5, .verticesGroupSize = 2, .propertiesImpact = false, .analytics = false,
                                  .restriction = false},
                    .offscreenWidth = 270,
                    .offscreenHeight = 480,
                    .cameraSize = 19});
    ASSERT_TRUE(s.offscreen);
    auto& graphics = s.run.testApp.app().Extension<engine::Graphics>();
    const auto shoot = [&] {
        s.Frames(1);
        return graphics.Screenshot();
    };
    const engine::Color background = s.camera->GetBackgroundColor();
    const auto isBody = [&](const engine::Texture2D& shot, engine::Vector3 at) {
        const engine::Color c = Testing::ShotProbe::At(*s.camera, shot, at);
        // The channel that differs most decides: differences of 0.08, 0.15 and 0 give 0.15, which
        // counts as body. Anything drawn over the background passes, whatever it belongs to.
        return std::max({std::abs(c.r - background.r), std::abs(c.g - background.g), std::abs(c.b - background.b)}) > 0.1f;
    };
    s.Frames(30);
    const auto rest = shoot();
    const engine::Vector3 leftCheek = s.World(s.KeyVertex(KeyPointType::CheekLeft));
    const engine::Vector3 rightCheek = s.World(s.KeyVertex(KeyPointType::CheekRight));
    // The outline level with each cheek, walking out from it.
    const auto edge = [&](engine::Vector3 from, float step) {
        while (isBody(*rest, from) && std::abs(from.x) < 15) from.x += step;
        return from;
    };
    // The sign of world x that leads from the left cheek out of the body. With the left cheek at
    // -2 and the right at 2 it is -1.
    const float outward = leftCheek.x < rightCheek.x ? -1.0f : 1.0f;
    // Half a unit past the outline: if the walk ends at -6, the point is -6.5. The right side
    // mirrors both the step and the margin.
    const engine::Vector3 leftBeyond = edge(leftCheek, 0.1f * outward) + engine::Vector3(0.5f * outward, 0, 0);
    const engine::Vector3 rightBeyond = edge(rightCheek, -0.1f * outward) - engine::Vector3(0.5f * outward, 0, 0);
    // Were a point already covered at rest, the later shot would prove nothing. This also catches
    // a walk that gave up at the limit of 15 while still on the body.
    ASSERT_FALSE(isBody(*rest, leftBeyond));
    ASSERT_FALSE(isBody(*rest, rightBeyond));

    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    // A pull of 4 world units turned into pixels, so it keeps its size on the body whatever the
    // camera size or image width.
    const Vector2 apart = s.Screen(leftCheek + engine::Vector3(4 * outward, 0, 0)) - left;
    s.Down(0, left);
    s.Down(1, right);
    s.Drag(0, left, apart, 10);
    s.Drag(1, right, apart * -1, 10);
    s.Frames(20);
    const auto pulled = shoot();
    // Writing the picture is optional and no check depends on it. The directory must already
    // exist, since ofstream does not create one and a failed open passes silently.
    if (const char* dir = std::getenv("PET_SHOT_DIR")) {
        const auto png = pulled->EncodeToPNG();
        std::ofstream(std::string(dir) + "/two-finger-pull.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    EXPECT_TRUE(isBody(*pulled, leftBeyond)) << "the left cheek reaches past the outline";
    EXPECT_TRUE(isBody(*pulled, rightBeyond)) << "and so does the right";
    s.Up(0);
    s.Up(1);
    s.Seconds(3.2);
    const auto settled = shoot();
    // The same two points are tested in all three shots: free at rest, covered while pulled, free
    // again after the 3 s run.
    EXPECT_FALSE(isBody(*settled, leftBeyond) || isBody(*settled, rightBeyond)) << "both back inside";
}

}  // namespace
}  // namespace Game::Care
