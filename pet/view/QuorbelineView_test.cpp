/*
 * Checks that body offsets count from the initial position and that the animator's random float
 * changes between frames, on a rig that steps frames by hand.
 */
#include "pet/view/QuorbelineView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "pet/instance/testing/PetTestRig.h"

namespace Game::Quorbeline::View {
namespace {

TEST(QuorbelineViewTest, ASecondOffsetReplacesTheFirstGlide) {
    Testing::PetTestRig rig;
    const engine::Vector3 start = rig.view->InitialPosition();
    rig.view->SetOffset({0, 0.5f, 0});
    rig.Frames(3);
    // Meant to arrive while the first glide is still under way, three frames after its start.
    rig.view->SetOffset({1, 0, 0});
    rig.Frames(30);
    const engine::Vector3 at = rig.view->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, start.x + 1, 1e-4f);
    // The 0.5 rise of the first offset must be gone: offsets replace each other and do not add up.
    EXPECT_NEAR(at.y, start.y, 1e-4f);
    rig.view->ClearOffset();
    rig.Frames(30);
    EXPECT_NEAR(rig.view->GetTransform()->GetPosition().x, start.x, 1e-4f);
}

TEST(QuorbelineViewTest, EveryFrameGivesTheAnimatorAFreshRandomSeed) {
    Testing::PetTestRig rig;
    rig.Frame();
    const float first = rig.animator->GetFloat("RandomSeed");
    rig.Frame();
    const float second = rig.animator->GetFloat("RandomSeed");
    EXPECT_NE(first, second);
    EXPECT_GE(second, 0);
    EXPECT_LE(second, 1);
}

}  // namespace
}  // namespace Game::Quorbeline::View
