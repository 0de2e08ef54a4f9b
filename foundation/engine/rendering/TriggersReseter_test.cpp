/*
 * Plays a three-state graph with and without the behaviour on its first state, and looks at what
 * becomes of a trigger set there. Each test calls Use first, which builds the animator and runs
 * one frame, then moves time on with the test app and asks which state is playing. The graph
 * leaves Resting by time alone, so a trigger set in that state can only matter once Idle is
 * reached.
 */
#include "foundation/engine/rendering/TriggersReseter.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace Services::Rendering {
namespace {

// Resting plays 0.5 s and then goes to Idle on its own; Idle jumps on the trigger.
constexpr const char* kGraph = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Happy", "type": "Bool"},
                 {"name": "Speed", "type": "Float"}],
  "layers": [{"name": "Base", "defaultState": "Resting",
    "states": [{"name": "Resting", "clip": "Short"}, {"name": "Idle", "clip": "Long"}, {"name": "Jumping", "clip": "Long"}],
    "transitions": [
      {"from": "Resting", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "Idle", "to": "Jumping", "conditions": [{"param": "Jump", "mode": "If"}], "duration": 0}]}],
  "clips": [{"name": "Short", "length": 0.5, "loop": false, "curves": []},
            {"name": "Long", "length": 2, "loop": true, "curves": []}]})";

class TriggersReseterTest : public ::testing::Test {
protected:
    // The behaviour is attached before the first frame, so no update of Resting runs without it.
    // The animator pointer is null until this has been called.
    void Use(bool withResetter) {
        std::string error;
        auto graph = engine::AnimatorController::Parse(kGraph, &error);
        ASSERT_TRUE(graph) << error;
        animator = engine::GameObject::Create("Pet")->AddComponent<engine::Animator>();
        animator->SetController(graph);
        if (withResetter) animator->AddBehaviour<TriggersReseter>("Resting");
        t.Frame();
    }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    engine::testing::TestApp t;
    engine::Animator* animator = nullptr;
};

// The bool and the float are set next to the trigger to prove that only triggers are cleared.
TEST_F(TriggersReseterTest, ATriggerSetInTheStateCannotFireALaterTransition) {
    Use(true);
    ASSERT_TRUE(In("Resting"));
    animator->SetTrigger("Jump");
    animator->SetBool("Happy", true);
    animator->SetFloat("Speed", 2.5f);
    // About one second at 60 frames a second, well past the 0.5 s that Resting lasts.
    t.Frames(60);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);

    animator->SetTrigger("Jump");  // outside the resetting state triggers work as before
    t.Frames(2);
    EXPECT_TRUE(In("Jumping"));
}

// The control case: the same steps without the behaviour end in Jumping, so the graph itself does
// not drop the trigger.
TEST_F(TriggersReseterTest, WithoutItTheTriggerWaitsAndFiresLater) {
    Use(false);
    animator->SetTrigger("Jump");
    t.Frames(60);
    EXPECT_TRUE(In("Jumping"));
}

}  // namespace
}  // namespace Services::Rendering
