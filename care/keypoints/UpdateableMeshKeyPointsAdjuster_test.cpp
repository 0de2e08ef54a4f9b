/*
 * Checks the two followers against independent references. The key point tests build a skinned
 * sphere with blend shapes and a soft body, then compare each point's container with the vertex
 * the renderer itself bakes, or with the soft body's displacement for offsets-only points. The
 * two-point tests move a pair of transforms and compare the object between them with poses worked
 * out by hand. Objects are configured before the first frame, and containers are read after the
 * frames that should have moved them.
 */
#include "pet/keypoints/UpdateableMeshKeyPointsAdjuster.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "care/keypoints/TwoPointsAdjuster.h"
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/mesh/SquishableMeshUpdater.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/render/MeshGenerator.h"
#include "engine/testing/TestApp.h"

namespace Game::Care {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The tolerance applies to each axis on its own, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A sphere skinned to two bones split at y = 0 (blended across a band), with a two-frame "Puff" and a
// one-frame "Lift" blend shape, and a bake of both for the watched vertices.
class KeyPointsTest : public ::testing::Test {
protected:
    // Builds everything in dependency order: weights and blend shapes on the mesh, then the bones
    // in their rest pose, then the bind poses taken from that pose, and last the baked frames
    // copied out of the finished mesh.
    void SetUp() override {
        auto mesh = engine::MeshGenerator::Sphere(0.5f, 16, 8);
        const auto& rest = mesh->GetVertices();
        const auto count = rest.size();
        std::vector<engine::BoneWeight> weights(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The upper bone's share rises from 0 at y = -0.125 through 0.5 at y = 0 to 1 at y =
            // 0.125, and the lower bone takes the rest, so the two always sum to 1. The two unused
            // slots have zero weight, which Adjust skips.
            const float top = std::clamp(rest[i].y * 4 + 0.5f, 0.0f, 1.0f);
            weights[i] = {0, 1, 0, 0, 1 - top, top, 0, 0};
        }
        mesh->SetBoneWeights(weights);
        std::vector<Vector3> puff50(count), puff100(count), lift(count), liftNormals(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The first Puff frame is not half of the second: half of the second would be 0.25 of
            // the rest position plus 0.05 up, against 0.2 here. A point that only scaled the last
            // frame would therefore miss the drawn vertex at weight 50.
            puff50[i] = rest[i] * 0.2f;
            puff100[i] = rest[i] * 0.5f + Vector3{0, 0.1f, 0};
            // Lift moves the upper half alone but tilts every normal, so both kinds of delta are
            // exercised.
            lift[i] = {0, rest[i].y > 0 ? 0.3f : 0.0f, 0};
            liftNormals[i] = {0.2f, 0, 0};
        }
        // The frames sit at even steps, 50 and 100, which is the spacing Adjust assumes when it
        // picks a frame from the weight.
        mesh->AddBlendShapeFrame("Puff", 50, puff50);
        mesh->AddBlendShapeFrame("Puff", 100, puff100);
        mesh->AddBlendShapeFrame("Lift", 100, lift, liftNormals);

        root = engine::GameObject::Create("Pet");
        root->GetTransform()->SetPosition({2, 0, 1});
        lower = engine::GameObject::Create("Lower", root->GetTransform())->GetTransform();
        // The upper bone is a child of the lower one, so moving the lower bone carries both.
        upper = engine::GameObject::Create("Upper", lower)->GetTransform();
        upper->SetLocalPosition({0, 0.2f, 0});
        bodyObject = engine::GameObject::Create("Body", root->GetTransform());
        renderer = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({lower, upper});
        // Each bind pose takes body space into bone space at rest. Multiplied by the bone's matrix
        // in that same pose it gives back the body's matrix, so the unposed sphere is drawn
        // undeformed. The bones have to be in place before this is computed.
        mesh->SetBindPoses({lower->WorldToLocalMatrix() * bodyObject->GetTransform()->LocalToWorldMatrix(),
                            upper->WorldToLocalMatrix() * bodyObject->GetTransform()->LocalToWorldMatrix()});
        body = bodyObject->AddComponent<UpdateableMesh>();
        body->SetBakedConnections(Bake(*mesh));

        baked = std::make_shared<UpdateableMeshBakedKeyPoints>();
        // Only the watched vertices are baked; their indices are used directly on the frame
        // deltas, so they must lie within the mesh.
        for (int v : kWatched) {
            VertexBlends blends;
            blends.SetData(v, mesh->BlendShapeCount());
            for (int s = 0; s < mesh->BlendShapeCount(); ++s) {
                const auto& frames = mesh->GetBlendShapes()[static_cast<std::size_t>(s)].frames;
                blends.data[static_cast<std::size_t>(s)].framesCount = static_cast<int>(frames.size());
                for (const auto& f : frames) {
                    blends.data[static_cast<std::size_t>(s)].vertexFrames.push_back(f.deltaVertices[static_cast<std::size_t>(v)]);
                    // Puff was added without normals, so its frames are baked with zero normal
                    // deltas to keep normalFrames as long as vertexFrames.
                    blends.data[static_cast<std::size_t>(s)].normalFrames.push_back(
                        f.deltaNormals.empty() ? Vector3::Zero() : f.deltaNormals[static_cast<std::size_t>(v)]);
                }
            }
            baked->verticesBlends.push_back(std::move(blends));
        }
    }

    // A bake with one entry per vertex, nothing joined and zero staticity, sized from the mesh so
    // that it matches the body's vertices.
    static std::shared_ptr<UpdateableMeshBakedConnections> Bake(const engine::Mesh& mesh) {
        auto b = std::make_shared<UpdateableMeshBakedConnections>();
        const auto count = static_cast<std::size_t>(mesh.VertexCount());
        b->chunkSize = 1;
        b->data.resize(count);
        b->joinedVertices.resize(count);
        b->verticesStaticity.assign(count, 0.0f);
        return b;
    }

    // The point gets its vertex, mode and targets before any frame runs, so its first adjustment
    // already has all it needs.
    UpdateableMeshKeyPoint* AddPoint(int vertex, bool offsetsOnly = false) {
        auto* point = engine::GameObject::Create("Point", root->GetTransform())->AddComponent<UpdateableMeshKeyPoint>();
        point->AttachToVertex(vertex);
        point->SetOffsetsOnly(offsetsOnly);
        point->Follow(body, renderer, baked);
        return point;
    }

    // Where the renderer draws vertex v, in world space.
    Vector3 Drawn(int v, Vector3* normal = nullptr) {
        // The baked mesh is in the renderer's space, so both results go through its transform. The
        // blend weights and bone poses in force at the moment of the call are used, which matters
        // to tests that change weights between a frame and this call.
        engine::Mesh out;
        renderer->BakeMesh(out);
        if (normal) *normal = renderer->GetTransform()->TransformVector(out.GetNormals()[static_cast<std::size_t>(v)]).Normalized();
        return renderer->GetTransform()->TransformPoint(out.GetVertices()[static_cast<std::size_t>(v)]);
    }

    static constexpr int kWatched[] = {20, 70, 100};
    engine::testing::TestApp app;
    engine::GameObject* root = nullptr;
    engine::GameObject* bodyObject = nullptr;
    engine::Transform* lower = nullptr;
    engine::Transform* upper = nullptr;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    UpdateableMesh* body = nullptr;
    std::shared_ptr<UpdateableMeshBakedKeyPoints> baked;
};

TEST_F(KeyPointsTest, AtRestAPointSitsOnItsVertexFacingAlongItsNormal) {
    std::vector<UpdateableMeshKeyPoint*> points;
    // Vertex 5 has no baked blends; with all blend weights at zero it should still sit on its
    // vertex like the others.
    for (int v : {20, 70, 100, 5}) points.push_back(AddPoint(v));
    app.Frame();
    const auto& rest = body->OriginalVertices();
    const auto& normals = body->OriginalNormals();
    for (auto* p : points) {
        SCOPED_TRACE(p->AttachedVertexIndex());
        const auto v = static_cast<std::size_t>(p->AttachedVertexIndex());
        ExpectNear(p->Container()->GetPosition(), bodyObject->GetTransform()->TransformPoint(rest[v]));
        ExpectNear(p->Container()->Forward(), normals[v]);
    }
}

TEST_F(KeyPointsTest, APointIsWhereTheRendererDrawsItsVertexUnderPosedBonesAndBlends) {
    std::vector<UpdateableMeshKeyPoint*> points;
    for (int v : kWatched) points.push_back(AddPoint(v));
    auto* unbaked = AddPoint(5);  // no baked blends: placed by skinning alone
    app.Frame();
    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frames(3);
    // Soft-body displacement, a rotated and unevenly scaled bone and a moved parent bone act
    // together, so a stage applied in the wrong order would show up as a distance from the drawn
    // vertex.
    squish->PinVertices(std::vector<int>{20, 70, 5}, {0.05f, -0.1f, 0.2f});
    upper->SetLocalRotation(Quaternion::Euler(20, 35, -10));
    upper->SetLocalScale({1.2f, 0.9f, 1});
    lower->SetLocalPosition({0.1f, -0.2f, 0.3f});
    struct Case {
        float puff, lift;
    };
    // Puff's frames sit at 50 and 100: below the first, inside the second, full, and past full.
    const std::vector<Case> cases = {{0, 0}, {20, 0}, {50, 100}, {80, 40}, {100, 100}, {130, 0}};
    for (const auto& c : cases) {
        renderer->SetBlendShapeWeight(0, c.puff);
        renderer->SetBlendShapeWeight(1, c.lift);
        app.Frames(2);
        for (auto* p : points) {
            SCOPED_TRACE(testing::Message() << "puff " << c.puff << " lift " << c.lift << " vertex " << p->AttachedVertexIndex());
            Vector3 normal;
            ExpectNear(p->Container()->GetPosition(), Drawn(p->AttachedVertexIndex(), &normal));
            ExpectNear(p->Container()->Forward(), normal);
        }
        // The unbaked point ignores blends, so they are switched off before the drawn vertex is
        // measured. No frame runs in between, so its container still holds the pose from the last
        // one.
        renderer->SetBlendShapeWeight(0, 0);
        renderer->SetBlendShapeWeight(1, 0);
        ExpectNear(unbaked->Container()->GetPosition(), Drawn(5));
    }
    // Proves that the pin really displaced the vertex, by about 0.23; without this the cases could
    // pass on an undeformed body.
    EXPECT_GT((body->CurrentVertices()[20] - body->OriginalVertices()[20]).Magnitude(), 0.1f);
}

TEST_F(KeyPointsTest, AnOffsetsOnlyPointFollowsTheSoftBodyAloneInItsContainersSpace) {
    auto* point = AddPoint(20, true);
    auto* container = engine::GameObject::Create("Container", root->GetTransform())->GetTransform();
    // Set before the first frame, so the separate container is moved and not the point's own
    // transform.
    point->SetContainer(container);
    app.Frame();
    // At rest the current vertex equals the original, so the offset is zero and the rotation from
    // normal to normal is the identity.
    ExpectNear(container->GetLocalPosition(), Vector3::Zero());
    EXPECT_NEAR(Quaternion::Angle(container->GetLocalRotation(), Quaternion::Identity()), 0, 1e-3f);

    auto squish = std::make_shared<SquishableMeshUpdater>(body->VerticesCount(), 0.1f, 0.5f, 60, 0.9f, 1);
    body->AddMeshUpdater(squish);
    body->StartUpdateMesh();
    app.Frames(3);
    const Vector3 pull{0, 0.3f, 0};
    squish->PinVertices(std::vector<int>{20}, pull);
    root->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    upper->SetLocalRotation(Quaternion::Euler(40, 0, 0));  // bones do not move it
    app.Frames(3);
    // The displacement in the body's space, as the container's local position under the body.
    ExpectNear(container->GetLocalPosition(), pull);
    // The local rotation has to carry the rest normal onto the deformed one. The check after it
    // makes sure the normal turned by more than a degree, so an identity rotation cannot pass.
    ExpectNear(container->GetLocalRotation() * body->OriginalNormals()[20], body->CurrentNormals()[20]);
    EXPECT_GT(Quaternion::Angle(container->GetLocalRotation(), Quaternion::Identity()), 1.0f);
}

TEST_F(KeyPointsTest, BakedEntriesThatDoNotFitTheMeshAreSkippedWithOneError) {
    baked->verticesBlends[0].data.pop_back();              // one blend shape short
    baked->verticesBlends[1].data[0].vertexFrames.pop_back();  // fewer frames than it says
    baked->verticesBlends[2].vertexIndex = 100000;          // no such vertex
    // Capturing starts before the points are added and the frame runs, so errors from either are
    // counted.
    engine::Log::Capture log;
    auto* a = AddPoint(20);
    auto* b = AddPoint(70);
    renderer->SetBlendShapeWeight(0, 100);
    app.Frame();
    EXPECT_EQ(log.Count("error"), 1);
    // Placed by skinning alone: the drawn vertex minus its blend.
    renderer->SetBlendShapeWeight(0, 0);
    // Measured with Puff at zero, which leaves skinning alone. The container was placed during the
    // earlier frame at weight 100 and is not touched by these weight changes.
    const Vector3 unblended = Drawn(20);
    renderer->SetBlendShapeWeight(0, 100);
    ExpectNear(a->Container()->GetPosition(), unblended);
    EXPECT_TRUE(std::isfinite(b->Container()->GetPosition().x));
}

TEST_F(KeyPointsTest, APointOnAVertexOutsideTheBodyStaysPut) {
    // 1 << 20 is 1048576, far beyond this sphere's vertices, so Adjust returns at its range check
    // and the position set by hand survives the frames.
    auto* point = AddPoint(1 << 20);
    point->Container()->SetPosition({7, 7, 7});
    app.Frames(2);
    ExpectNear(point->Container()->GetPosition(), {7, 7, 7});
}

// Two points side by side under one parent, the adjusted object half way between them.
class TwoPointsAdjusterTest : public ::testing::Test {
protected:
    // Places the object 0.5 above the middle of the two points and runs one frame, so that the
    // starting poses are taken before a test moves anything. Later expectations are measured from
    // this layout.
    TwoPointsAdjuster* Make(TwoPointsAdjuster::Direction direction) {
        auto* parent = engine::GameObject::Create("Face")->GetTransform();
        p0 = engine::GameObject::Create("P0", parent)->GetTransform();
        p1 = engine::GameObject::Create("P1", parent)->GetTransform();
        p0->SetLocalPosition({-1, 0, 0});
        p1->SetLocalPosition({1, 0, 0});
        auto* go = engine::GameObject::Create("Glasses", parent);
        go->GetTransform()->SetLocalPosition({0, 0.5f, 0});
        auto* adjuster = go->AddComponent<TwoPointsAdjuster>();
        adjuster->SetPoints(p0, p1, direction);
        app.Frame();
        return adjuster;
    }
    engine::testing::TestApp app;
    engine::Transform* p0 = nullptr;
    engine::Transform* p1 = nullptr;
};

TEST_F(TwoPointsAdjusterTest, FollowsTheMidpointAndTurnsWithTheLineBetween) {
    using D = TwoPointsAdjuster::Direction;
    struct Case {
        D direction;
        float angle;  // about the object's forward when the right point rises by one
    };
    const std::vector<Case> cases = {{D::Forward, 45}, {D::MinusForward, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        auto* adjuster = Make(c.direction);
        auto* t = adjuster->GetTransform();
        ExpectNear(t->GetLocalPosition(), {0, 0.5f, 0});
        p0->SetLocalPosition({-1, 0.2f, 0});
        p1->SetLocalPosition({1, 2.2f, 0});
        app.Frame();
        // P0 rises by 0.2 and P1 by 2.2, a mean of 1.2, so the object goes from 0.5 to 1.7. The
        // line changes from (2, 0, 0) to (2, 2, 0), which is the 45 degree turn checked next.
        ExpectNear(t->GetLocalPosition(), {0, 1.7f, 0});
        // The line from P0 to P1 now rises at 45 degrees: the object's right turns with it.
        ExpectNear(t->Right(), Vector3{1, 1, 0}.Normalized());
        // The turn is about forward, so that axis must not move; the opposite sign of the axis has
        // to give the same pose.
        ExpectNear(t->Forward(), {0, 0, 1});
        engine::GameObject::Destroy(t->GetParent()->GetGameObject());
        app.Frame();
    }
}

TEST_F(TwoPointsAdjusterTest, TurnsAboutTheChosenAxis) {
    using D = TwoPointsAdjuster::Direction;
    // The right point swings behind (-z): seen about up that is a turn of the object's right backwards.
    for (D direction : {D::Up, D::MinusUp}) {
        SCOPED_TRACE(static_cast<int>(direction));
        auto* adjuster = Make(direction);
        auto* t = adjuster->GetTransform();
        // The line turns from (2, 0, 0) to (0, 0, -2), a quarter turn about the vertical, so the
        // object's right ends on -z while its up stays put.
        p1->SetLocalPosition({-1, 0, -2});
        p0->SetLocalPosition({-1, 0, 0});
        app.Frame();
        ExpectNear(t->Right(), {0, 0, -1});
        ExpectNear(t->Up(), {0, 1, 0});
        engine::GameObject::Destroy(t->GetParent()->GetGameObject());
        app.Frame();
    }
}

}  // namespace
}  // namespace Game::Care
