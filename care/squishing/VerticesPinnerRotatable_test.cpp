/*
 * Checks the two static helpers with tables of cases, and the tilt itself on a generated ball
 * whose parent turns. The fixture builds a container with a real updater, mesh, collider and
 * camera, so a pin goes through the actual screen ray and surface normal. Tests pin the vertex
 * nearest a chosen spot, move the group, and read either the target rotation at once or the
 * parent's rotation after some frames.
 */
#include "care/squishing/VerticesPinnerRotatable.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/SquishableMeshUpdater.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/testing/TestApp.h"

namespace Game::Care {
namespace {

using engine::Quaternion;
using engine::Vector3;

// 180 and 181 lie on either side of the jump between the limits: 180 is cut to the upper end,
// while 181 gives max(181, 330) = 330.
TEST(ClampAngleTest, AnglesStayWithinThirtyDegreesOfZero) {
    const struct {
        float angle, expected;
    } cases[] = {{0, 0}, {10, 10}, {30, 30}, {45, 30}, {180, 30}, {181, 330}, {200, 330},
                 {329, 330}, {350, 350}, {-10, 350}, {-30, 330}, {-45, 330}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(VerticesPinnerRotatable::ClampAngle(c.angle, -30, 30), c.expected) << c.angle;
}

TEST(GetDirectionByAxisTest, PushesOnlyAgainstTheGrabbedSide) {
    const Vector3 up = Vector3::Up();
    const struct {
        Vector3 n;
        float originalDiff;
        Vector3 expected;
    } cases[] = {
        {{0, -1, 0}, 0.7f, {0, -1, 0}},   // grabbed on top, pulled down
        {{0, 1, 0}, 0.7f, {}},            // grabbed on top, pulled up: the same side
        {{0, 1, 0}, -0.7f, {0, 1, 0}},    // grabbed underneath, pulled up
        {{0, -1, 0}, 0.04f, {}},          // grabbed straight on the front: below the threshold
        {{0, 0, 1}, 0.7f, {}},            // along the forward axis: no part along up (0 counts as positive)
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerticesPinnerRotatable::GetDirectionByAxis(c.n, up, c.originalDiff, 0.05f), c.expected)
            << c.n.y << " " << c.originalDiff;
}

// A ball the camera looks at from +z, under the pet's root, which tilts.
class VerticesPinnerRotatableTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, 40});
        cameraObject->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, -1}));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        root = engine::GameObject::Create("Pet");
        // No rotation transform is bound under the id, so Initialize climbs from the body to this
        // root. The root has no parent of its own and is therefore the one that tilts.
        auto* body = engine::GameObject::Create("Body", root->GetTransform());
        auto sphere = engine::MeshGenerator::Sphere(5, 24, 16);
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere);
        auto* collider = body->AddComponent<engine::MeshCollider>();
        // The collider shares the mesh whose vertices get pinned, so the ray for a vertex meets
        // the same surface.
        collider->SetSharedMesh(sphere);
        mesh = body->AddComponent<UpdateableMesh>();
        mesh->PreInitialize();
        container->Bind<SquishableMeshUpdater>().FromInstance(
            std::make_shared<SquishableMeshUpdater>(mesh->VerticesCount(), 0.7f, 0.005f, 3000, 0.9f, 1));
        container->Bind<RotatorSettings>().FromInstance(std::make_shared<RotatorSettings>());
        container->Bind<RotationColliders>().FromInstance(
            std::make_shared<RotationColliders>(RotationColliders{engine::Ref<engine::Collider>(collider)}));
        // Components belong to their game objects, so the mesh and the camera are bound weakly and
        // the container does not own them.
        container->Bind<UpdateableMesh>().FromWeak(engine::Ref<UpdateableMesh>(mesh).Weak());
        container->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak());
        // The lifecycle interfaces are bound to the same single instance, so the container's
        // start, late tick and disposal reach the pinner that the tests hold.
        container->Bind<VerticesPinnerRotatable, IVerticesPinner, engine::IInitializable, engine::ILateTickable,
                        engine::IDisposable>()
            .To<VerticesPinnerRotatable>()
            .AsSingle();
        container->Start();
        pinner = container->Resolve<VerticesPinnerRotatable>();
    }
    void TearDown() override {
        // The disposal test has already disposed of the container by the time it gets here.
        if (!container->IsDisposed()) container->Dispose();
    }
    // The vertex nearest a spot on the ball.
    std::vector<int> At(Vector3 spot) const {
        // A plain scan over the rest positions; on a tie the lower index stays, because the
        // comparison is strict.
        int best = 0;
        const auto& v = mesh->OriginalVertices();
        for (std::size_t i = 0; i < v.size(); ++i)
            if ((v[i] - spot).SqrMagnitude() < (v[static_cast<std::size_t>(best)] - spot).SqrMagnitude())
                best = static_cast<int>(i);
        return {best};
    }
    // Reads the transform and not the target rotation, so it shows how far the easing has come.
    float Tilt() const { return Quaternion::Angle(root->GetTransform()->GetRotation(), Quaternion::Identity()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app.Frame();
            // This container is not hooked to the app's phases, so its late tick is run by hand
            // after each frame.
            container->LateTick();
        }
    }

    engine::testing::TestApp app;
    engine::GameObject* root = nullptr;
    UpdateableMesh* mesh = nullptr;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<VerticesPinnerRotatable> pinner;
};

// The grabbed spot lies halfway between up and forward, so its normal has about 0.7 along up, and
// the downward drag goes against it. The result is cut to 30 degrees; sin 30 is 0.5, so the turned
// forward vector has a y near -0.5, within the -0.4 asked for.
TEST_F(VerticesPinnerRotatableTest, PullingTheTopDownNodsTheBodyAtMostThirtyDegreesAndLettingGoStraightensIt) {
    EXPECT_EQ(pinner->RotationTransform(), root->GetTransform());
    const int id = pinner->PinGroup(At({0, 3.5f, 3.5f}), {}, -1);
    EXPECT_EQ(pinner->TargetGroupId(), id);
    pinner->UpdateGroupOffset(id, {0, -2, 0});
    const Vector3 nodded = pinner->TargetRotation() * Vector3::Forward();
    EXPECT_NEAR(Quaternion::Angle(pinner->TargetRotation(), Quaternion::Identity()), 30, 0.1f);
    EXPECT_LT(nodded.y, -0.4f) << "the face turns down, towards the pull";
    Frames(120);
    EXPECT_NEAR(Tilt(), 30, 0.5f);

    pinner->UnpinGroup(id);
    EXPECT_EQ(pinner->TargetGroupId(), -1);
    Frames(120);
    EXPECT_LT(Tilt(), 0.5f);
}

// A drag along forward adds nothing along up or right, so the direction stays forward and the
// target stays upright. The second group is pulled up from below, which would tilt the body if
// that group were the target.
TEST_F(VerticesPinnerRotatableTest, OnlyTheFirstFingerTiltsAndADragAlongForwardTiltsNothing) {
    const int first = pinner->PinGroup(At({0, 3.5f, 3.5f}), {}, -1);
    pinner->UpdateGroupOffset(first, {0, 0, 1});
    EXPECT_LT(Quaternion::Angle(pinner->TargetRotation(), Quaternion::Identity()), 0.01f);
    const int second = pinner->PinGroup(At({0, -3.5f, 3.5f}), {}, -1);
    EXPECT_EQ(pinner->TargetGroupId(), first);
    pinner->UpdateGroupOffset(second, {0, 2, 0});
    EXPECT_LT(Quaternion::Angle(pinner->TargetRotation(), Quaternion::Identity()), 0.01f) << "a second finger only deforms";
    pinner->UpdateGroupOffset(first, {0, 0, 0});
    EXPECT_LT(Quaternion::Angle(pinner->TargetRotation(), Quaternion::Identity()), 0.01f) << "a zero offset points nowhere";
}

// This grab is on the right side and pulled left, so it also covers the right axis. The last check
// runs no frame after the disposal, which shows that the body is set upright at once and not
// eased.
TEST_F(VerticesPinnerRotatableTest, DisposalStandsTheBodyUpright) {
    const int id = pinner->PinGroup(At({3.5f, 0, 3.5f}), {}, -1);
    pinner->UpdateGroupOffset(id, {-2, 0, 0});
    Frames(30);
    EXPECT_GT(Tilt(), 5);
    container->Dispose();
    EXPECT_LT(Tilt(), 0.01f);
}

}  // namespace
}  // namespace Game::Care
