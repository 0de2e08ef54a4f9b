/*
 * Checks how the view looks up key points by type, using the pet rig's view and two bare points.
 */
#include "pet/keypoints/UpdateableMeshKeyPoint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View {
namespace {

TEST(QuorbelineViewTest, KeyPointsAreFoundByTypeFirstDefinitionFirst) {
    Testing::PetTestRig rig;
    auto* a = engine::GameObject::Create("a")->AddComponent<Game::Care::UpdateableMeshKeyPoint>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Game::Care::UpdateableMeshKeyPoint>();
    // Nose is defined twice, so a must win over the later b; b also serves Mouth, so one point may
    // have two types. ChinLeft has no definition and must give null.
    rig.view->SetKeyPointDefinitions({{KeyPointType::Nose, a}, {KeyPointType::Nose, b}, {KeyPointType::Mouth, b}});
    EXPECT_EQ(rig.view->GetKeyPoint(KeyPointType::Nose), a);
    EXPECT_EQ(rig.view->GetKeyPoint(KeyPointType::Mouth), b);
    EXPECT_EQ(rig.view->GetKeyPoint(KeyPointType::ChinLeft), nullptr);
}

}  // namespace
}  // namespace Game::Quorbeline::View
