// The squeezed body's sound and gaze, driven by fingers through the input simulator.
#include "care/squishing/SquishingSoundPlayer.h"

#include <gtest/gtest.h>

#include "care/squishing/testing/SqueezeScene.h"

namespace Game::Care {
namespace {

using engine::Vector2;
using Game::Quorbeline::View::KeyPointType;
using Testing::SqueezeScene;

// The tests press, drag and lift simulated fingers in a SqueezeScene, then look at the sound
// sources and the gaze target. Two cover the player: which sounds start and stop as groups are
// pulled and released, and how drag speed shapes the stretch. The third covers which held group
// the pet watches. This helper counts the pooled sources that are sounding, which leaves out the
// slap because it is not in the pool.
int PlayingStretches(const SqueezeScene& s) {
    int playing = 0;
    for (const auto& source : s.player->StretchPool())
        if (source && source->IsPlaying()) ++playing;
    return playing;
}

TEST(SquishingSoundTest, AShortTugOnlySlapsAndTwoLongPullsStretchOnTwoSourcesAndSlapOnceBothEnd) {
    SqueezeScene s;
    ASSERT_TRUE(s.player->SlapSource());
    const Vector2 nose = s.ScreenOf(KeyPointType::Nose);
    // 20 px is half a unit of drag here, below the 1.5-unit trigger.
    s.Down(0, nose);
    s.Drag(0, nose, {20, 0}, 2);
    EXPECT_EQ(PlayingStretches(s), 0) << "a short tug does not stretch";
    EXPECT_FALSE(s.player->SlapSource()->IsPlaying());
    s.Up(0);
    EXPECT_TRUE(s.player->SlapSource()->IsPlaying()) << "but its release slaps";
    s.Seconds(1);

    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    s.Down(1, left);
    s.Down(2, right);
    // At the scale given above, 40 px to a unit, each 120 px pull is 3 units, twice the trigger.
    s.Drag(1, left, {0, 120}, 6);
    s.Drag(2, right, {0, -120}, 6);
    EXPECT_EQ(PlayingStretches(s), 2);
    EXPECT_EQ(s.player->StretchPool().size(), 2u) << "the pool grew by one";
    EXPECT_NE(s.player->StretchSourceOf(s.squishing->GroupOf(1)), s.player->StretchSourceOf(s.squishing->GroupOf(2)));
    s.Up(1);
    EXPECT_EQ(PlayingStretches(s), 1);
    // Finger 2's group still has its total in the player, so the end of finger 1's group returns
    // before the slap.
    EXPECT_FALSE(s.player->SlapSource()->IsPlaying()) << "one group is still held";
    s.Up(2);
    EXPECT_EQ(PlayingStretches(s), 0);
    EXPECT_TRUE(s.player->SlapSource()->IsPlaying());
    const float pitch = s.player->SlapSource()->GetPitch();
    EXPECT_TRUE(pitch >= 0.5f && pitch <= 1.5f) << pitch;

    // A later pull takes a pooled source again rather than making one.
    s.Down(3, left);
    // Both pooled sources were deactivated on release, so this pull finds a free one and the pool
    // stays at two.
    s.Drag(3, left, {0, 120}, 6);
    EXPECT_EQ(PlayingStretches(s), 1);
    EXPECT_EQ(s.player->StretchPool().size(), 2u);
}

TEST(SquishingSoundTest, TheStretchRisesWithAFastDragAndSinksWhileTheFingerRests) {
    SqueezeScene s;
    const Vector2 cheek = s.ScreenOf(KeyPointType::CheekLeft);
    s.Down(0, cheek);
    // 24 px a frame: more than the loudest and highest drag speed.
    s.Drag(0, cheek, {0, 720}, 30);
    auto* stretch = s.player->StretchSourceOf(s.squishing->GroupOf(0));
    ASSERT_TRUE(stretch);
    EXPECT_GT(stretch->GetPitch(), 1.4f);
    EXPECT_GT(stretch->GetVolume(), 0.95f);
    // The finger stays down without moving. Pitch and volume change only in OnSquishing, so their
    // fall relies on events that keep coming with little or no offset change.
    s.Frames(40);
    EXPECT_LT(stretch->GetPitch(), 0.85f) << "a held-still finger lets the pitch down";
    EXPECT_LT(stretch->GetVolume(), 0.4f) << "and the sound quietens";
    // A resting finger quietens the stretch but does not stop it; that takes the group's end
    // event.
    EXPECT_TRUE(stretch->IsPlaying());
}

TEST(SquishingUserTargetTest, ThePetWatchesTheFirstFingerWhileItHoldsAndThenTheNext) {
    SqueezeScene s;
    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    const engine::Vector3 leftWorld = s.World(s.KeyVertex(KeyPointType::CheekLeft));
    const engine::Vector3 rightWorld = s.World(s.KeyVertex(KeyPointType::CheekRight));
    // -1 stands for no watched group, both before the first touch and after the last release.
    EXPECT_EQ(s.gaze->TargetGroup(), -1);
    s.Down(0, left);
    s.Down(1, right);
    s.Drag(1, right, {0, 60}, 4);
    EXPECT_EQ(s.gaze->TargetGroup(), s.squishing->GroupOf(0)) << "the second finger does not draw the eyes";
    // Gives the gaze target time to travel. The checks then compare its distance to the two cheeks
    // instead of expecting an exact position.
    s.Seconds(1);
    const auto seen = [&] { return s.gazeTarget->GetPosition(); };
    EXPECT_LT((seen() - leftWorld).Magnitude(), (seen() - rightWorld).Magnitude());
    s.Up(0);
    // The handover to the remaining finger is checked after one more frame.
    s.Frames(1);
    EXPECT_EQ(s.gaze->TargetGroup(), s.squishing->GroupOf(1)) << "the finger still pulling takes over";
    s.Seconds(1);
    EXPECT_LT((seen() - rightWorld).Magnitude(), (seen() - leftWorld).Magnitude());
    s.Up(1);
    EXPECT_EQ(s.gaze->TargetGroup(), -1);
}

}  // namespace
}  // namespace Game::Care
