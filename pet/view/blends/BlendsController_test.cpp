/*
 * Runs blend animations frame by frame on the pet rig and reads the floats back from the animator.
 * The cases cover the exact end value, a curve, cancellation during and before a wait, and
 * durations that are not positive.
 */
#include "pet/view/blends/BlendsController.h"

#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "pet/instance/testing/PetTestRig.h"

namespace Game::Quorbeline::View::Blends {
namespace {

class BlendsControllerTest : public ::testing::Test {
protected:
    BlendsController& Blends() { return *rig.view->BlendsController(); }
    // Reads by name and not through the controller, so a wrong entry in its id map would show.
    float Weight() { return rig.animator->GetFloat("Happy"); }

    Testing::PetTestRig rig;
};

TEST_F(BlendsControllerTest, AnimationEndsExactlyOnTheTarget) {
    Blends().SetBlendWeight(BlendType::Happy, 0.2f);
    auto task = Blends().AnimateBlendWeight(BlendType::Happy, 0.7f, 0.25f);
    // The bounds below hold only while five frames take less than the 0.25 s of the animation.
    rig.Frames(5);
    EXPECT_GT(Weight(), 0.2f);
    EXPECT_LT(Weight(), 0.7f);
    rig.Frames(20);
    EXPECT_TRUE(task.IsCompleted());
    // Exact equality holds because the last write is the target itself, not a sum that could
    // round.
    EXPECT_EQ(Weight(), 0.7f);
}

TEST_F(BlendsControllerTest, ACurveShapesTheWayThere) {
    // Stays at 0 up to half time and at 1 from 0.51 on. Twenty frames must end before 0.5 s and
    // forty after 0.51 s; without the curve the first check would already see a weight above 0.
    const engine::AnimationCurve stepUp({{0, 0}, {0.5f, 0}, {0.51f, 1}, {1, 1}});
    auto task = Blends().AnimateBlendWeight(BlendType::Happy, 1, 1, &stepUp);
    rig.Frames(20);
    EXPECT_EQ(Weight(), 0);
    rig.Frames(20);
    EXPECT_EQ(Weight(), 1);
}

TEST_F(BlendsControllerTest, CancellationLeavesTheLastValue) {
    // Cancelled while waiting for a frame: the task ends as cancelled, the float keeps what it reached.
    engine::CancellationSource waiting;
    auto first = Blends().AnimateBlendWeight(BlendType::Happy, 1, 1, nullptr, waiting.Token());
    rig.Frames(10);
    const float reached = Weight();
    EXPECT_GT(reached, 0);
    waiting.Cancel();
    // Gives a task that was still running the time to move the float.
    rig.Frames(30);
    EXPECT_EQ(Weight(), reached);
    EXPECT_EQ(first.Status(), engine::TaskStatus::Canceled);
    // Seen before a step: the task completes and writes nothing.
    engine::CancellationSource before;
    before.Cancel();
    // The token is seen before the first wait, so the task is finished when the call returns and
    // no frame is needed.
    auto second = Blends().AnimateBlendWeight(BlendType::Happy, 0, 1, nullptr, before.Token());
    EXPECT_EQ(second.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(Weight(), reached);
}

TEST_F(BlendsControllerTest, NoDurationSetsTheTargetAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        // Back to 0, so the second duration cannot pass on the value left by the first.
        Blends().SetBlendWeight(BlendType::Sad, 0);
        auto task = Blends().AnimateBlendWeight(BlendType::Sad, 0.4f, duration);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(rig.animator->GetFloat("Sad"), 0.4f);
    }
}

}  // namespace
}  // namespace Game::Quorbeline::View::Blends
