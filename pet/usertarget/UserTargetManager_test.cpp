/*
 * Drives the target manager frame by frame with real providers and compares the transform's
 * position with hand-worked values. Further tests call the providers directly, to check a
 * destroyed object and the camera conversion.
 */
#include "pet/usertarget/UserTargetManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "pet/usertarget/providers/UITargetProvider.h"

namespace Game::UserTarget {
namespace {

using Providers::PositionTargetProvider;
using Providers::TransformTargetProvider;

class UserTargetManagerTest : public ::testing::Test {
protected:
    // The target starts at x = 0, which becomes the rest position because the manager reads it on
    // construction.
    UserTargetManagerTest() {
        target = engine::GameObject::Create("target")->GetTransform();
        target->SetPosition({0, 0, 10});
        manager = std::make_unique<UserTargetManager>(target, 5.0f);
    }
    // Time advances first, since Tick reads the frame's delta time.
    void Frame(float dt = 0.02f) {
        t.Frame(dt);
        manager->Tick();
    }
    // False means the point is taken as a world position, so no camera is needed.
    std::shared_ptr<PositionTargetProvider> At(engine::Vector3 p) {
        auto provider = std::make_shared<PositionTargetProvider>();
        provider->SetTargetPos(p, false);
        return provider;
    }

    // Declared first, so it is built before the target is created and outlives the manager.
    engine::testing::TestApp t;
    engine::Transform* target = nullptr;
    std::unique_ptr<UserTargetManager> manager;
};

TEST_F(UserTargetManagerTest, ItCoversItsSpeedsShareOfTheWayEachSecond) {
    manager->AddProvider(At({10, 0, 10}));
    Frame(0.02f);
    EXPECT_NEAR(target->GetPosition().x, 1.0f, 1e-4f);  // 5 x 0.02 = 10 % of 10
    Frame(0.02f);
    // The second frame covers 10 % of the remaining 9, so 1 + 0.9.
    EXPECT_NEAR(target->GetPosition().x, 1.9f, 1e-4f);
    // A speed at or above the frame rate jumps.
    manager = std::make_unique<UserTargetManager>(target, 100.0f);
    // The new manager has no providers yet, so the point at x = 10 no longer counts. Its share of
    // 100 x 0.02 = 2 is capped at 1, which lands exactly on the target.
    manager->AddProvider(At({-3, 0, 10}));
    Frame(0.02f);
    EXPECT_NEAR(target->GetPosition().x, -3.0f, 1e-5f);
}

TEST_F(UserTargetManagerTest, TheNewestClaimingProviderWinsAndTheRestPositionIsTheFallback) {
    const auto first = At({4, 0, 10});
    const auto second = At({-4, 0, 10});
    manager->AddProvider(first);
    manager->AddProvider(second);
    // Each frame leaves 90 % of the distance, so after 200 frames less than a billionth remains,
    // far inside the tolerance.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_NEAR(target->GetPosition().x, -4, 1e-3f);
    manager->RemoveProvider(second);
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_NEAR(target->GetPosition().x, 4, 1e-3f);
    // The provider stays in the list but now returns false, which leaves only the rest position.
    first->SetActive(false);
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_NEAR(target->GetPosition().x, 0, 1e-3f);
    EXPECT_NEAR(manager->RestPos().z, 10, 1e-6f);
}

TEST_F(UserTargetManagerTest, AFollowedObjectThatIsDestroyedStopsClaimingTheTarget) {
    auto* fly = engine::GameObject::Create("fly");
    fly->GetTransform()->SetPosition({6, 2, 10});
    auto provider = std::make_shared<TransformTargetProvider>();
    provider->SetTargetTransform(fly->GetTransform(), false);
    manager->AddProvider(provider);
    engine::Vector3 pos;
    EXPECT_TRUE(provider->TryGetTarget(pos));
    EXPECT_EQ(pos, engine::Vector3(6, 2, 10));
    engine::GameObject::Destroy(fly);
    Frame();
    EXPECT_FALSE(provider->TryGetTarget(pos));
    // pos still held (6, 2, 10) from the first call, so zero shows that the failed call cleared
    // it.
    EXPECT_EQ(pos, engine::Vector3());
}

TEST_F(UserTargetManagerTest, CameraRelativePointsSitTwentyUnitsInFrontOfTheCamera) {
    auto* go = engine::GameObject::Create("camera");
    go->GetTransform()->SetPosition({0, 0, 40});
    // Looks down the negative z axis, so points in front of the camera have a z below 40.
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    PositionTargetProvider provider(camera);
    // The conversion happens in this call, so the camera must already be in place.
    provider.SetTargetPos({3, 2, 0}, true);
    engine::Vector3 pos;
    ASSERT_TRUE(provider.TryGetTarget(pos));
    EXPECT_NEAR(pos.x, 3, 1e-3f);
    EXPECT_NEAR(pos.y, 2, 1e-3f);
    // The given z of 0 plays no part: the point is moved to the camera's depth, 40, and then 20
    // units forward.
    EXPECT_NEAR(pos.z, 40 - 20, 1e-3f);
    // Without an element the interface provider claims nothing.
    Providers::UITargetProvider ui(nullptr, camera);
    EXPECT_FALSE(ui.TryGetTarget(pos));
}

}  // namespace
}  // namespace Game::UserTarget
