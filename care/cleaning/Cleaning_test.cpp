// Pulling junk off the pet with the tweezers, through real touches on the cleaning scene over a
// home-like scene.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/cleaning/AutoDirtPick.h"
#include "care/cleaning/DirtyMoveState.h"
#include "care/cleaning/DirtyPickState.h"
#include "care/cleaning/testing/CleaningSceneRig.h"
#include "care/prefab/testing/ShotProbe.h"
#include "pet/needs/MoodProperty.h"

namespace Game::Care::Cleaning {
namespace {

using engine::Vector2;
using engine::Vector3;
using Game::Quorbeline::Visualizers::Dirt;
using Testing::CleaningSceneRig;

// Far enough sideways to take any piece off, and short of every detach radius.
const Vector3 kLongPull{-4, -2, 0};
// 0.4 units, against about 4.5 for the long pull.
const Vector3 kShortPull{-0.4f, 0, 0};

// Manual mode: a tap sends the tweezers, and they close on the piece. Auto-pick mode: they are on
// their way already.
void TakeHoldOf(CleaningSceneRig& rig, Dirt* piece) {
    if (!rig.machine->IsAutoClick()) rig.Tap(rig.Screen(piece->GetTransform()->GetPosition()));
    // Long enough for the default flight of 0.5 s and the closing of 0.2 s, 0.7 s together.
    rig.Seconds(0.8f);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(rig.In<DirtyMoveState>());
    ASSERT_EQ(rig.processor->Dirt(), piece);
}

// Takes the first piece left off with one long pull and lets go; returns where the finger lifted.
Vector2 PullOff(CleaningSceneRig& rig) {
    Dirt* piece = rig.FirstPiece();
    TakeHoldOf(rig, piece);
    // Read after the wait, because the piece moves with the pet and an earlier position could miss
    // it.
    const Vector2 from = rig.Screen(piece->GetTransform()->GetPosition());
    rig.Pull(from, kLongPull);
    // The difference of two projected points turns the world offset into a screen offset, which is
    // then added to where the finger went down.
    return from + (rig.Screen(kLongPull) - rig.Screen({0, 0, 0}));
}

TEST(CleaningTest, ATapSendsTheTweezersWhichCloseOnThePieceAndIgnoreTapsOnTheWay) {
    // The second argument is the cleaning level at the start: 0.4 puts three pieces on the pet,
    // 0.8 one and 1.0 none.
    CleaningSceneRig rig(false, 0.4f);
    rig.Load();
    ASSERT_EQ(rig.PiecesLeft(), 3);
    ASSERT_TRUE(rig.In<DirtyPickState>());
    CleaningToolController* tool = rig.tool.Get();
    const Vector3 rest = tool->GetTransform()->GetPosition();
    EXPECT_EQ(tool->BlendShape(), CleaningToolController::kOpen);

    std::vector<Dirt*> pieces;
    // Collected in dictionary order, so index 0 is the piece the tap aims at and index 1 the one
    // that has to be ignored.
    for (auto& [dirt, spot] : rig.picker->DirtDictionary()) pieces.push_back(spot.dirt.Get());
    rig.Tap(rig.Screen(pieces[0]->GetTransform()->GetPosition()));
    EXPECT_TRUE(tool->isAnimate) << "they are on their way";
    // A tap on another piece while they fly changes nothing.
    rig.Tap(rig.Screen(pieces[1]->GetTransform()->GetPosition()));
    rig.Seconds(0.8f);
    EXPECT_FALSE(tool->isAnimate);
    EXPECT_TRUE(rig.In<DirtyMoveState>());
    // Had the second tap been heard, this would be pieces[1].
    EXPECT_EQ(rig.processor->Dirt(), pieces[0]);
    EXPECT_EQ(tool->GetTransform()->GetParent(), pieces[0]->GetTransform()) << "they ride with the piece";
    EXPECT_LT(Vector3::Distance(tool->GetTransform()->GetPosition(), pieces[0]->GetTransform()->GetPosition()), 0.01f);
    // Guards against a false pass of the distance check above: the tweezers really travelled and
    // were not resting beside the piece.
    EXPECT_GT(Vector3::Distance(tool->GetTransform()->GetPosition(), rest), 3.0f);
    EXPECT_FLOAT_EQ(tool->BlendShape(), CleaningToolController::kClosed);
    // Taking hold alone neither pays coins nor counts a piece.
    EXPECT_EQ(rig.currency->flights.size(), 0u);
    EXPECT_EQ(rig.PiecesLeft(), 3);
}

TEST(CleaningTest, APullShortOfTheRadiusStretchesTheSkinWhichSpringsBackAndPaysNothing) {
    CleaningSceneRig rig(false, 0.4f);
    rig.Load();
    Dirt* piece = rig.FirstPiece();
    TakeHoldOf(rig, piece);
    // Taken before the pull, since the piece moves with the skin once it is drawn.
    const Vector2 onTweezers = rig.Screen(piece->GetTransform()->GetPosition());
    std::vector<std::string> events;
    // Records for each ended pull whether its piece was still on, so one "on" proves both that the
    // end fired once and that nothing came off.
    rig.machine->OnCleaningEnd().AddListener(Utils::Events::Listener<CleaningEventData>(
        &events, [&events](const CleaningEventData& d) { events.push_back(d.dirt && d.dirt->IsAttached() ? "on" : "off"); }));

    // The last argument keeps the finger down; the test lifts it itself further on, to look at the
    // state in the middle of the pull.
    rig.Pull(onTweezers, kShortPull, 12, false);
    EXPECT_EQ(rig.Touches(), 1);
    const int group = rig.processor->PinnedGroupId();
    // -1 stands for no pinned group, so 0 is already a valid one.
    ASSERT_GE(group, 0) << "the skin under the piece is held";
    EXPECT_TRUE(rig.mesh->IsUpdating()) << "and the body simulates";
    // Gives the simulated skin time to follow the finger before its stretch is measured.
    rig.Frames(20);
    EXPECT_GT(rig.FarthestVertexOffset(), 0.3f) << "the skin stretches towards the finger";
    EXPECT_TRUE(piece->IsAttached());
    Vector3 gaze;
    ASSERT_TRUE(rig.GazeTarget(gaze));
    EXPECT_LT(Vector3::Distance(gaze, piece->GetTransform()->GetPosition()), 0.01f) << "the pet looks at the pulled piece";

    rig.simulator->TouchUp(0);
    rig.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"on"});
    EXPECT_EQ(rig.Touches(), 0);
    // The group id was saved during the pull, so the release can be checked against the very skin
    // that was held.
    EXPECT_FALSE(rig.squishing->IsHeld(group));
    EXPECT_TRUE(rig.In<DirtyMoveState>()) << "the next touch on the tweezers goes on";
    EXPECT_EQ(rig.tool->GetTransform()->GetParent(), piece->GetTransform());
    // The simulation goes on after the release until the body has settled; just over three seconds
    // is enough for it to stop.
    rig.Seconds(3.1f);
    EXPECT_FALSE(rig.mesh->IsUpdating());
    EXPECT_LT(rig.FarthestVertexOffset(), 0.05f) << "back at rest";
    EXPECT_TRUE(rig.currency->flights.empty());
    // The level has not moved from where the rig started it.
    EXPECT_FLOAT_EQ(rig.Cleaning(), 0.4f);
    EXPECT_EQ(rig.PiecesLeft(), 3);
    ASSERT_TRUE(rig.GazeTarget(gaze));
    EXPECT_LT(Vector3::Distance(gaze, piece->GetTransform()->GetPosition()), 0.01f) << "and keeps looking at it";
    EXPECT_TRUE(rig.analytics->events.empty());
}

TEST(CleaningTest, APullPastTheRadiusTakesThePieceOffToFollowTheFingerAndFallWhenItLifts) {
    for (bool autoClick : {false, true}) {
        SCOPED_TRACE(autoClick ? "auto-pick" : "tapping");
        CleaningSceneRig rig(autoClick, 0.4f);
        rig.Load();
        Dirt* piece = rig.FirstPiece();
        // The piece is destroyed before the test ends. This reference then reads as empty, where
        // the plain pointer could no longer be used.
        const engine::Ref<Dirt> pulled(piece);
        TakeHoldOf(rig, piece);
        CleaningToolController* tool = rig.tool.Get();
        const Vector2 from = rig.Screen(piece->GetTransform()->GetPosition());
        // The piece's place on the drag plane before the pull. Adding the pull to it gives the
        // point where the piece should end up.
        const Vector3 grab = rig.processor->DirtInRayCastPlanePos();

        rig.Pull(from, kLongPull, 12, false);
        EXPECT_FALSE(piece->IsAttached()) << "it came off";
        EXPECT_EQ(rig.processor->PinnedGroupId(), -1) << "and the skin let go";
        // A few frames for the loose piece to catch up with the finger.
        rig.Frames(3);
        EXPECT_LT(Vector3::Distance(piece->GetTransform()->GetPosition(), grab + kLongPull), 0.2f)
            << "it follows the finger on the drag plane";
        EXPECT_EQ(rig.PiecesLeft(), 3) << "nothing is counted before the finger lifts";

        // Kept as the height from which the fall is measured.
        const Vector3 released = piece->GetTransform()->GetPosition();
        rig.simulator->TouchUp(0);
        rig.Frames(1);
        EXPECT_EQ(rig.PiecesLeft(), 2);
        EXPECT_EQ(rig.analytics->events, std::vector<std::string>{"hygiene/clean_action"});
        ASSERT_EQ(rig.currency->flights.size(), 1u);
        // This rig sets no coin value of its own, so 5 is what a piece pays without one.
        EXPECT_EQ(rig.currency->flights[0].value, 5);
        const Vector2 lifted = from + (rig.Screen(kLongPull) - rig.Screen({0, 0, 0}));
        EXPECT_LT((rig.currency->flights[0].from - lifted).Magnitude(), 1.0f) << "the coins fly from the finger";
        // The gap from 0.4 to 1 is 0.6 and three pieces share it, so one piece adds 0.2.
        EXPECT_NEAR(rig.Cleaning(), 0.6f, 1e-4f);
        Vector3 gaze;
        ASSERT_TRUE(rig.GazeTarget(gaze));
        Dirt* next = rig.FirstPiece();
        // The tolerance is wide because the gaze is aimed at the key point's container, which need
        // not sit exactly where the piece does.
        EXPECT_LT(Vector3::Distance(gaze, next->GetTransform()->GetPosition()), 1.5f) << "the pet looks at the next piece";
        // Had they stayed under the piece, they would be destroyed along with it.
        EXPECT_EQ(tool->GetTransform()->GetParent(), tool->RestingParent()) << "the tweezers do not fall with it";
        if (autoClick) {
            EXPECT_TRUE(rig.In<AutoDirtPick>());
            EXPECT_TRUE(tool->isAnimate) << "they set off for the next piece at the end of the frame";
            rig.Seconds(0.8f);
            EXPECT_TRUE(rig.In<DirtyMoveState>());
            EXPECT_EQ(rig.processor->Dirt(), next);
        } else {
            EXPECT_TRUE(rig.In<DirtyPickState>());
            // Covers the flight home and the opening that starts only after it.
            rig.Seconds(0.8f);
            EXPECT_LT(Vector3::Distance(tool->GetTransform()->GetPosition(), tool->StartPosition()), 0.01f) << "home";
            EXPECT_FLOAT_EQ(tool->BlendShape(), CleaningToolController::kOpen);
            EXPECT_FALSE(tool->isAnimate);
        }
        // Only 0.8 s have passed since the release, so the piece still exists and its plain
        // pointer may be used.
        EXPECT_LT(piece->GetTransform()->GetPosition().y, released.y - 0.5f) << "it falls";
        // With the 0.8 s above this makes 3.1 s since the release, just past the moment the piece
        // is removed.
        rig.Seconds(2.3f);
        EXPECT_FALSE(pulled) << "and is gone three seconds after the release";
        EXPECT_TRUE(tool->GetGameObject()->ActiveInHierarchy());
    }
}

TEST(CleaningTest, EachOfThreePiecesClosesAThirdOfTheGapAndTheLastTakesThePlayerBackToHygiene) {
    CleaningSceneRig rig(true, 0.4f,
                         {{"coinsByCleaning", 7}, {"expiriencePropertyImpact", R"([{"type": 4, "impact": 1}])"}});
    rig.Load();
    ASSERT_EQ(rig.PiecesLeft(), 3);
    std::vector<float> levels;
    for (int i = 0; i < 3; ++i) {
        // In auto-pick mode no tap is needed: each round waits for the tweezers to arrive by
        // themselves at the next piece and then pulls.
        PullOff(rig);
        levels.push_back(rig.Cleaning());
    }
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_NEAR(levels[0], 0.6f, 1e-4f);
    // Shows that the share is fixed by the gap at the start. A third of the 0.4 still open after
    // the first piece would give about 0.73 instead.
    EXPECT_NEAR(levels[1], 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(levels[2], 1.0f);
    // The closing event comes once, after the action of the last piece.
    EXPECT_EQ(rig.analytics->events, (std::vector<std::string>{"hygiene/clean_action", "hygiene/clean_action",
                                                               "hygiene/clean_action", "hygiene/clean_action_complete"}));
    ASSERT_EQ(rig.currency->flights.size(), 3u);
    for (const auto& flight : rig.currency->flights) EXPECT_EQ(flight.value, 7);
    EXPECT_TRUE(rig.In<AutoDirtPick>()) << "nothing is left to pick";
    // The release was this frame's; the way back waits 300 ms.
    rig.Frames(16);
    // The two frame counts bracket the wait: after 16 frames it is still running, after 3 more it
    // is over.
    EXPECT_EQ(rig.returnsToHygiene, 0);
    rig.Frames(3);
    EXPECT_EQ(rig.returnsToHygiene, 1);
    rig.Seconds(2);
    // Two more seconds show that the return is not repeated.
    EXPECT_EQ(rig.returnsToHygiene, 1);
    EXPECT_TRUE(rig.experience->gains.empty()) << "experience waits while the scene is open";
    // Unloading lets tracking start again, and the rises held back until then are paid out within
    // the next two frames.
    rig.Unload();
    rig.Frames(2);
    EXPECT_FALSE(rig.experience->gains.empty()) << "and is granted once it has gone";
}

TEST(CleaningTest, ASecondFingerOnTheTweezersChangesNothingDuringAPull) {
    CleaningSceneRig rig(false, 0.4f);
    rig.Load();
    Dirt* piece = rig.FirstPiece();
    TakeHoldOf(rig, piece);
    const Vector2 on = rig.Screen(piece->GetTransform()->GetPosition());
    // A short pull leaves the piece on, so anything that comes off later would be the second
    // finger's doing.
    rig.Pull(on, kShortPull, 6, false);
    const int group = rig.processor->PinnedGroupId();
    ASSERT_GE(group, 0);
    rig.simulator->TouchDown(1, on);
    rig.Frames(1);
    // Moves as far as the long pull, which would take the piece off if this finger were followed.
    rig.simulator->TouchMove(1, on + (rig.Screen(kLongPull) - rig.Screen({0, 0, 0})));
    rig.Frames(5);
    EXPECT_TRUE(piece->IsAttached()) << "the second finger does not pull";
    EXPECT_EQ(rig.processor->PinnedGroupId(), group);
    EXPECT_EQ(rig.Touches(), 1);
    rig.simulator->TouchUp(1);
    rig.Frames(1);
    // The count has to stay at one: an end sent for the second finger would leave the pet without
    // its interaction while the first still pulls.
    EXPECT_EQ(rig.Touches(), 1) << "its lifting ends nothing";
    EXPECT_TRUE(rig.squishing->IsHeld(group));
    // The finger that began the pull is the one that ends it.
    rig.simulator->TouchUp(0);
    rig.Frames(1);
    EXPECT_EQ(rig.Touches(), 0);
    EXPECT_FALSE(rig.squishing->IsHeld(group));
}

TEST(CleaningTest, AScenePutAwayMidPullLetsGoOfTheSkinThePetAndTheTweezers) {
    CleaningSceneRig rig(false, 0.4f);
    rig.Load();
    Dirt* piece = rig.FirstPiece();
    TakeHoldOf(rig, piece);
    rig.Pull(rig.Screen(piece->GetTransform()->GetPosition()), kShortPull, 6, false);
    ASSERT_EQ(rig.Touches(), 1);
    // The finger is still down here, so the cleanup has to come from the scene going and not from
    // a lift.
    rig.Unload();
    EXPECT_EQ(rig.Touches(), 0) << "the pet's interaction ended";
    // During the pull they hang under the piece, which lives in the pet's scene. Without the
    // return to their resting parent they would outlive their own scene.
    EXPECT_EQ(engine::GameObject::Find("Tweezers"), nullptr) << "the tweezers went with their scene, not the piece's";
    EXPECT_TRUE(piece->IsAttached());
    EXPECT_EQ(rig.PiecesLeft(), 3);
    // The lift arrives after the scene has gone and must not disturb the pet.
    rig.simulator->TouchUp(0);
    rig.Seconds(3.2f);
    EXPECT_FALSE(rig.mesh->IsUpdating()) << "the body settled";
    EXPECT_LT(rig.FarthestVertexOffset(), 0.05f);
}

TEST(CleaningTest, TheWayBackToHygieneIsDroppedWhenTheSceneGoesFirst) {
    // One piece is left at 0.8, so a single pull finishes the cleaning and starts the wait for the
    // way back.
    CleaningSceneRig rig(true, 0.8f);
    rig.Load();
    ASSERT_EQ(rig.PiecesLeft(), 1);
    PullOff(rig);
    ASSERT_EQ(rig.PiecesLeft(), 0);
    // Well inside the 300 ms wait, so the return is still pending when the scene goes.
    rig.Frames(5);
    rig.Unload();
    // Runs past the time at which the return would have happened.
    rig.Seconds(1);
    EXPECT_EQ(rig.returnsToHygiene, 0);
}

TEST(CleaningTest, ASceneOpenedWithoutJunkWaitsIdle) {
    CleaningSceneRig rig(true, 1.0f);
    // A full level means nothing to pick, which must not be taken for a cleaning just finished: no
    // flight starts and no return is made.
    rig.Load();
    ASSERT_EQ(rig.PiecesLeft(), 0);
    rig.Seconds(2);
    EXPECT_TRUE(rig.In<AutoDirtPick>());
    EXPECT_FALSE(rig.tool->isAnimate);
    EXPECT_EQ(rig.returnsToHygiene, 0);
    // A tap on the pet must not set anything off either.
    rig.Tap(rig.Screen({0, 0, 8}));
    rig.Seconds(1);
    EXPECT_EQ(rig.returnsToHygiene, 0);
}

TEST(CleaningTest, ACleanedPiecePaysTheConfiguredCoinsAndNeverTakesAny) {
    struct Case {
        long long configured;
        std::vector<int> paid;
    };
    // Zero and negative settings start no flight at all, so -3 leaves the balance at 0 and does
    // not lower it.
    for (const Case& c : {Case{5, {5}}, Case{0, {}}, Case{-3, {}}}) {
        SCOPED_TRACE(c.configured);
        CleaningSceneRig rig(true, 0.8f, {{"coinsByCleaning", c.configured}});
        rig.Load();
        PullOff(rig);
        std::vector<int> paid;
        for (const auto& flight : rig.currency->flights) paid.push_back(flight.value);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(rig.currency->balance, c.paid.empty() ? 0 : c.paid[0]);
        // The single piece closes the whole gap from 0.8 to 1, whatever it pays.
        EXPECT_FLOAT_EQ(rig.Cleaning(), 1.0f) << "the need rises all the same";
    }
}

TEST(CleaningTest, TheRemoteSwitchChoosesAutoPickAndAnUnreadableOneMeansTapping) {
    struct Case {
        nlohmann::ordered_json value;
        bool autoPick;
    };
    // Covers a real bool, a text that reads as one and a text that does not. The last must give
    // tapping and not stop the scene from loading.
    for (const Case& c : {Case{true, true}, Case{"true", true}, Case{false, false}, Case{"maybe", false}}) {
        SCOPED_TRACE(c.value.dump());
        // The configured value decides, not the flag in the first argument: that is false for
        // every case, yet two of them expect auto-pick.
        CleaningSceneRig rig(false, 0.4f, {{"isCleaningAutoClick", c.value}});
        rig.Load();
        EXPECT_EQ(rig.machine->IsAutoClick(), c.autoPick);
        EXPECT_EQ(rig.In<AutoDirtPick>(), c.autoPick);
        EXPECT_EQ(rig.In<DirtyPickState>(), !c.autoPick);
    }
}

TEST(CleaningTest, TheRemoteImpactAppliesOncePerPieceAndAnUnreadableOneIsLeftOut) {
    struct Case {
        const char* impact;
        float mood;
    };
    // An impact of -10 lowers the mood by 0.1, from 0.5 to 0.4. The empty and the unreadable list
    // leave it at 0.5.
    for (const Case& c : {Case{"", 0.5f}, Case{R"([{"type": 0, "impact": -10}])", 0.4f}, Case{"not a list", 0.5f}}) {
        SCOPED_TRACE(c.impact);
        CleaningSceneRig rig(true, 0.8f, {{"cleaningByActionImpact", c.impact}});
        auto mood = rig.run->Get<Game::Properties::MoodProperty>();
        // UpdateLevelValue takes a change and not a level, so the difference to 0.5 is passed,
        // whatever the mood was before.
        mood->UpdateLevelValue(0.5f - mood->Level().Value());
        rig.Load();
        // One piece, one pull: an impact applied twice would show as 0.3.
        PullOff(rig);
        EXPECT_NEAR(mood->Level().Value(), c.mood, 1e-4f);
        EXPECT_FLOAT_EQ(rig.Cleaning(), 1.0f) << "the share rise stands whatever the list";
    }
}

// The pull as the player sees it: the closed tweezers on the piece, the skin drawn out after them.
// PET_TEST_SHOTS=DIR keeps the picture.
TEST(CleaningScreenshotTest, TheTweezersHoldThePieceAndTheSkinStretchesAfterThem) {
    CleaningSceneRig rig(true, 0.4f, {}, 360);
    ASSERT_TRUE(rig.offscreen);
    rig.Load();
    // Taken before the tweezers arrive, as the picture to compare the grip's place with.
    const auto first = rig.Shoot();
    Dirt* piece = rig.FirstPiece();
    TakeHoldOf(rig, piece);
    const Vector3 at = piece->GetTransform()->GetPosition();
    // Taken with the tweezers already closed on the piece, so that what differs later comes from
    // the pull and not from their arrival.
    const auto before = rig.Shoot();
    // About 1.4 units long: enough to draw the skin out visibly, yet the piece has to stay on.
    rig.Pull(rig.Screen(at), {1.3f, 0.6f, 0}, 10, false);
    rig.Frames(20);
    ASSERT_TRUE(piece->IsAttached());
    const auto shot = rig.Shoot();
    // The picture is written only when the variable is set; the checks run either way.
    if (const char* dir = std::getenv("PET_TEST_SHOTS")) shot->SavePNG(std::string(dir) + "/cleaning-pull.png");
    const Vector3 now = piece->GetTransform()->GetPosition();
    EXPECT_GT(Vector3::Distance(now, at), 0.5f) << "the piece rides the stretched skin";
    // The tweezers flew in from elsewhere: where their grip is now the first frame showed something else.
    const Vector3 grip = rig.tool->GetTransform()->TransformPoint(TweezersArt::GripPoint(1));
    const engine::Color gripNow = Game::Care::Testing::ShotProbe::At(*rig.camera, *shot, grip);
    const engine::Color gripFirst = Game::Care::Testing::ShotProbe::At(*rig.camera, *first, grip);
    // Red well above green marks the grip's colour. The next check makes sure that this place did
    // not look the same before the tweezers came.
    EXPECT_GT(gripNow.r - gripNow.g, 0.15f) << "the rubber grip shows";
    EXPECT_GT(std::abs(gripNow.g - gripFirst.g) + std::abs(gripNow.b - gripFirst.b), 0.1f);
    int changed = 0;
    // Samples 13 by 13 points, 169 in all, in a square of 3 units around where the piece was
    // before the pull.
    for (float dx = -1.5f; dx <= 1.5f; dx += 0.25f)
        for (float dy = -1.5f; dy <= 1.5f; dy += 0.25f) {
            const engine::Color a = Game::Care::Testing::ShotProbe::At(*rig.camera, *before, at + Vector3(dx, dy, 0));
            const engine::Color b = Game::Care::Testing::ShotProbe::At(*rig.camera, *shot, at + Vector3(dx, dy, 0));
            // A point counts as changed when at least one colour channel differs by more than 0.1,
            // which leaves out faint shading differences.
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.1f ? 1 : 0;
        }
    EXPECT_GT(changed, 10) << "the face under the pull has changed";
}

}  // namespace
}  // namespace Game::Care::Cleaning
