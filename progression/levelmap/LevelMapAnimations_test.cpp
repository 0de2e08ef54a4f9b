/*
 * Runs the blend shape and water animations in a test app and checks values at chosen moments of
 * simulated time. Area builds the mesh and controller for the first two tests; the third sets up
 * its own water object. Each test creates its TestApp before any object, then steps it by frames
 * or seconds between checks, so the expected values depend on the time added up so far.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestApp.h"
#include "progression/levelmap/AreaAnimationController.h"
#include "progression/levelmap/WaterOffsetAnimation.h"

namespace Game::LevelMap {
namespace {

// A quad with two blend shapes, animated by one key each.
engine::SkinnedMeshRenderer* Area(const std::vector<KeyData>& keys) {
    auto mesh = engine::MeshGenerator::Quad();
    // Each vertex gets the same upward shift; the tests read the weights and not the shape, so the
    // geometry can stay trivial.
    const std::vector<engine::Vector3> up(static_cast<std::size_t>(mesh->VertexCount()), engine::Vector3{0, 1, 0});
    mesh->AddBlendShapeFrame("A", 100, up);
    mesh->AddBlendShapeFrame("B", 100, up);
    engine::GameObject* go = engine::GameObject::Create("Area");
    auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // The keys are set after the component is added, which works because Start builds the
    // sequences later, when the app runs its frames.
    go->AddComponent<AreaAnimationController>()->SetAnimationDatas({{engine::Ref(renderer), keys}});
    return renderer;
}

// Both keys last 1 s. The inverse one goes from 80 to 0 in the first second and back in the next.
// The other rests until 1 s, rises to 100 by 2 s, falls to 0 by 3 s and rests until 4 s.
TEST(AreaAnimationControllerTest, AnInverseKeyStartsAtItsMaximumAndAnIntervalKeyRestsASecond) {
    engine::testing::TestApp app;
    KeyData inverse;
    inverse.blendShapeMaxValue = 80;
    inverse.duration = 1;
    inverse.inverseAnimation = true;
    KeyData resting;
    resting.duration = 1;
    resting.loopInterval = true;
    engine::SkinnedMeshRenderer* area = Area({inverse, resting});
    app.Frames(1);
    EXPECT_NEAR(area->GetBlendShapeWeight(0), 80, 2) << "inverse: at its maximum from the start";
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 0, 0.01f);
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(0), 40, 3) << "half way down";
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 0, 0.01f) << "still resting";
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(0), 0, 3);
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(0), 40, 3) << "and back up";
    // At 1.5 s the key has had its 1 s rest and half of its 1 s rise, hence 50.
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 50, 3) << "half way up after its rest";
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 100, 3);
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 50, 3) << "back down";
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 0, 3);
    app.Seconds(0.5);
    // At 3.5 s: the backward pass plays the interval last, so the weight stays at 0 from 3 s to 4
    // s.
    EXPECT_NEAR(area->GetBlendShapeWeight(1), 0, 0.5f) << "resting at the end of the way back";
}

TEST(AreaAnimationControllerTest, DestroyedItStopsItsSequencesWhereTheyAre) {
    engine::testing::TestApp app;
    KeyData key;
    key.duration = 1;
    engine::SkinnedMeshRenderer* area = Area({key});
    app.Seconds(0.5);
    auto* controller = area->GetGameObject()->GetComponent<AreaAnimationController>();
    ASSERT_EQ(controller->RunningSequences(), 1u);
    // Destroys the component and leaves the mesh object alive, so the weight can still be read
    // afterwards.
    engine::GameObject::Destroy(controller);
    app.Frames(1);
    // Sampled after the frame that follows the destruction, so that a step made in that frame
    // doesn't count as motion.
    const float at = area->GetBlendShapeWeight(0);
    app.Seconds(0.5);
    EXPECT_NEAR(area->GetBlendShapeWeight(0), at, 0.01f) << "not completed, not moved on";
}

TEST(WaterOffsetAnimationTest, TheTextureDriftsBySpeedAndDirection) {
    engine::testing::TestApp app;
    engine::GameObject* go = engine::GameObject::Create("Water");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Quad());
    auto shared = std::make_shared<engine::Material>("Unlit/Texture");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* water = go->AddComponent<WaterOffsetAnimation>();
    water->SetOffset({1, 0.5f}, 0.2f);
    // Lets the component start before the measured second. The tolerances leave room for about
    // 0.05 s of extra drift: 0.2 times 0.05 is 0.01 in x.
    app.Frames(1);
    app.Seconds(1);
    const engine::Vector2 offset = renderer->GetSharedMaterial()->GetMainTextureOffset();
    // Direction times speed times time: 1 x 0.2 x 1 s gives 0.2, and 0.5 x 0.2 x 1 s gives 0.1 in
    // y.
    EXPECT_NEAR(offset.x, 0.2f, 0.01f);
    EXPECT_NEAR(offset.y, 0.1f, 0.005f);
    EXPECT_NEAR(shared->GetMainTextureOffset().x, 0, 1e-6f) << "on its own material, not the shared one";
}

}  // namespace
}  // namespace Game::LevelMap
