/*
 * Plays a one-second ramp on a ball and checks position, playing state and event counts after a
 * number of fixed frames. Because x equals the clip time, the position shows directly which time
 * was sampled. Each test starts from the fixture's ball, whose animation waits for an explicit
 * Play.
 */
#include "engine/anim/Animation.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// x runs from 0 to 1 over the clip's one second.
std::shared_ptr<AnimationClip> Ramp(bool loop = false) {
    auto clip = std::make_shared<AnimationClip>("Appear");
    clip->SetCurve("", *AnimatedProperty::Parse("localPosition.x"), AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetLooping(loop);
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        ball = GameObject::Create("Ball");
        animation = ball->AddComponent<Animation>();
        animation->SetPlayAutomatically(false);
    }
    void Run(float seconds) {
        // Rounds rather than truncates, since a quotient just under a whole number would lose a
        // frame. 1.25 s makes 25 frames.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.05f)); i < n; ++i) t.Frame(0.05f);
    }
    float X() const { return ball->GetTransform()->GetLocalPosition().x; }

    testing::TestApp t;
    GameObject* ball;
    Animation* animation;
};

TEST_F(AnimationTest, WrapModesAndSpeed) {
    struct Case {
        const char* what;
        AnimationWrapMode mode;
        bool clipLoops;
        float speed;
        float seconds;
        float x;
        bool playing;
    };
    // The expected x follows from seconds times speed. At 1.25 s, Loop gives 1.25 - 1 = 0.25 and
    // PingPong 2 - 1.25 = 0.75; at double speed 0.25 s reaches 0.5; backwards from 1, 0.25 s leads
    // to 0.75 and 1.5 s stops at 0.
    const std::vector<Case> cases = {
        {"Once, half way", AnimationWrapMode::Once, false, 1, 0.5f, 0.5f, true},
        {"Once, past the end", AnimationWrapMode::Once, false, 1, 1.5f, 1, false},
        {"Loop", AnimationWrapMode::Loop, false, 1, 1.25f, 0.25f, true},
        {"PingPong on the way back", AnimationWrapMode::PingPong, false, 1, 1.25f, 0.75f, true},
        {"ClampForever holds the end", AnimationWrapMode::ClampForever, false, 1, 1.5f, 1, true},
        {"Default takes the clip's loop", AnimationWrapMode::Default, true, 1, 1.25f, 0.25f, true},
        {"Default of a clip that does not loop", AnimationWrapMode::Default, false, 1, 1.5f, 1, false},
        {"double speed", AnimationWrapMode::Once, false, 2, 0.25f, 0.5f, true},
        {"backwards from the end", AnimationWrapMode::Once, false, -1, 0.25f, 0.75f, true},
        {"backwards to the start", AnimationWrapMode::Once, false, -1, 1.5f, 0, false},
    };
    // All cases share one component, so each also relies on Play starting over, whether the
    // previous case ended or was still playing.
    for (const Case& c : cases) {
        animation->SetClip(Ramp(c.clipLoops));
        animation->SetWrapMode(c.mode);
        animation->SetSpeed(c.speed);
        ASSERT_TRUE(animation->Play());
        Run(c.seconds);
        EXPECT_NEAR(X(), c.x, 1e-4) << c.what;
        EXPECT_EQ(animation->IsPlaying(), c.playing) << c.what;
    }
}

TEST_F(AnimationTest, StopLeavesThePoseAndPlayRestarts) {
    animation->SetClip(Ramp());
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play();
    Run(0.5f);
    animation->Stop();
    // Frames after Stop must not move the ball on from 0.5.
    Run(0.5f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    // Resuming would end at 0.75; 0.25 shows that playback began again at 0.
    animation->Play();
    Run(0.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-4);

    Animation* empty = GameObject::Create("Empty")->AddComponent<Animation>();
    EXPECT_FALSE(empty->Play()) << "nothing to play without a clip";
}

TEST_F(AnimationTest, PlaysAutomaticallyOnStart) {
    // Needs a new object, because the fixture turned automatic play off on its own.
    Animation* a = GameObject::Create("Auto")->AddComponent<Animation>();
    a->SetClip(Ramp());
    t.Frame();
    EXPECT_TRUE(a->IsPlaying());
}

// Ping-pong passes the middle both ways; its turning points are passed once each.
TEST_F(AnimationTest, EventsFollowTheWrapMode) {
    struct Case {
        AnimationWrapMode mode;
        float eventTime;
        float seconds;
        int calls;
    };
    // The passes behind the counts are, row by row: 0.5 and 1.5; 0.25 and 1.75; 1 and 3; 0, 2 and
    // 4; and the single end at 1.
    const std::vector<Case> cases = {
        {AnimationWrapMode::Loop, 0.5f, 2.25f, 2},    {AnimationWrapMode::PingPong, 0.25f, 2.0f, 2},
        {AnimationWrapMode::PingPong, 1.0f, 3.0f, 2}, {AnimationWrapMode::PingPong, 0.0f, 4.0f, 3},
        {AnimationWrapMode::Once, 1.0f, 3.0f, 1},
    };
    for (const Case& c : cases) {
        auto clip = Ramp();
        // Event times stay within the ramp's one second, so adding them does not lengthen the
        // clip.
        clip->AddEvent({c.eventTime, "Ping", "", 0, 0});
        animation->SetClip(clip);
        animation->SetWrapMode(c.mode);
        animation->SetSpeed(1);
        int calls = 0;
        animation->AddEventHandler("Ping", [&] { ++calls; });
        animation->Play();
        Run(c.seconds);
        EXPECT_EQ(calls, c.calls) << "event at " << c.eventTime << " over " << c.seconds << " s";
        // The handler refers to this round's counter, so it has to go before calls leaves scope.
        animation->RemoveEventHandler("Ping");
    }
}

}  // namespace
}  // namespace engine
