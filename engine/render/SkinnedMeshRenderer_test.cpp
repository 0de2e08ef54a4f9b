#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

void ExpectVec(Vector3 got, Vector3 want, const char* what, int i) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what << " vertex " << i;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what << " vertex " << i;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what << " vertex " << i;
}

// Three vertices along x: the first follows bone 0, the last bone 1, the middle half of each.
class SkinningTest : public ::testing::Test {
protected:
    SkinningTest() {
        mesh_ = std::make_shared<Mesh>("strip");
        mesh_->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        mesh_->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
        mesh_->SetTriangles({0, 1, 2});
        BoneWeight a, mid, b;
        a.boneIndex0 = 0, a.weight0 = 1;
        mid.boneIndex0 = 0, mid.weight0 = 0.5f, mid.boneIndex1 = 1, mid.weight1 = 0.5f;
        b.boneIndex0 = 1, b.weight0 = 1;
        mesh_->SetBoneWeights({a, mid, b});

        root_ = GameObject::Create("Body");
        root_->GetTransform()->SetPosition({10, 0, 0});
        bone0_ = GameObject::Create("Bone0", root_->GetTransform())->GetTransform();
        bone1_ = GameObject::Create("Bone1", root_->GetTransform())->GetTransform();
        bone1_->SetLocalPosition({2, 0, 0});
        // Bind poses: the inverse of each bone's pose relative to the renderer at bind time.
        mesh_->SetBindPoses({Matrix4x4::Identity(), Matrix4x4::Translate({-2, 0, 0})});
        smr_ = root_->AddComponent<SkinnedMeshRenderer>();
        smr_->SetSharedMesh(mesh_);
        smr_->SetBones({bone0_, bone1_});
    }

    std::vector<Vector3> Baked() {
        Mesh out;
        smr_->BakeMesh(out);
        return out.GetVertices();
    }

    testing::TestApp t_;
    std::shared_ptr<Mesh> mesh_;
    GameObject* root_;
    Transform* bone0_;
    Transform* bone1_;
    SkinnedMeshRenderer* smr_;
};

TEST_F(SkinningTest, BonesMoveTheirVerticesAndBlendBetween) {
    struct Case {
        const char* what;
        Vector3 bone1Position;
        Quaternion bone1Rotation;
        std::vector<Vector3> expected;
    };
    const std::vector<Case> cases = {
        {"bind pose", {2, 0, 0}, Quaternion::Identity(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"bone 1 raised", {2, 1, 0}, Quaternion::Identity(), {{0, 0, 0}, {1, 0.5f, 0}, {2, 1, 0}}},
        // Turning bone 1 a quarter about z leaves its own vertex (at its origin) in place and swings
        // bone 1's half of the middle vertex round to (2, -1).
        {"bone 1 turned",
         {2, 0, 0},
         Quaternion::AngleAxis(90, Vector3::Forward()),
         {{0, 0, 0}, {1.5f, -0.5f, 0}, {2, 0, 0}}},
    };
    for (const auto& c : cases) {
        bone1_->SetLocalPosition(c.bone1Position);
        bone1_->SetLocalRotation(c.bone1Rotation);
        const auto v = Baked();
        ASSERT_EQ(v.size(), 3u);
        for (int i = 0; i < 3; ++i) ExpectVec(v[i], c.expected[static_cast<size_t>(i)], c.what, i);
    }
    // The drawn mesh matches the baked one, and moving the whole body moves nothing locally.
    root_->GetTransform()->SetPosition({-3, 4, 0});
    t_.Frame();
    const auto& drawn = smr_->GetSkinnedMesh().GetVertices();
    ExpectVec(drawn[1], {1.5f, -0.5f, 0}, "drawn", 1);
    ExpectVec(smr_->GetBounds().center, Vector3(-3 + 1, 4 - 0.25f, 0), "world bounds", 0);
}

TEST_F(SkinningTest, BlendShapesWeightAndInterpolateFrames) {
    smr_->SetBones({});
    // "Puff": half way at frame weight 50, full at 100; "Lift": one frame.
    mesh_->AddBlendShapeFrame("Puff", 50, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh_->AddBlendShapeFrame("Puff", 100, {{0, 3, 0}, {0, 3, 0}, {0, 3, 0}});
    mesh_->AddBlendShapeFrame("Lift", 100, {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
                              {{0, 0, -1}, {0, 0, 0}, {0, 0, 0}});
    smr_->SetSharedMesh(mesh_);
    struct Case {
        float puff, lift;
        Vector3 vertex0;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 0}},   {25, 0, {0, 0.5f, 0}},    // below the first frame: scaled from zero
        {50, 0, {0, 1, 0}},  {75, 0, {0, 2, 0}},       // between frames: interpolated
        {100, 0, {0, 3, 0}}, {100, 50, {0, 3, 0.5f}},  // shapes add up
        {0, 100, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        smr_->SetBlendShapeWeight(0, c.puff);
        smr_->SetBlendShapeWeight(1, c.lift);
        ExpectVec(Baked()[0], c.vertex0, "blend", 0);
    }
    EXPECT_FLOAT_EQ(smr_->GetBlendShapeWeight(1), 100);
    Mesh out;
    smr_->BakeMesh(out);
    // Normal (0,1,0) + (0,0,-1) at full weight, renormalised.
    ExpectVec(out.GetNormals()[0], Vector3(0, 1, -1).Normalized(), "normal", 0);

    Log::Capture log;
    smr_->SetBlendShapeWeight(7, 10);
    EXPECT_EQ(smr_->GetBlendShapeWeight(-1), 0);
    EXPECT_EQ(log.Count("warning"), 2);
}

TEST_F(SkinningTest, BlendShapesApplyBeforeBonesAndFollowSharedMeshEdits) {
    mesh_->AddBlendShapeFrame("Up", 100, {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    smr_->SetSharedMesh(mesh_);
    smr_->SetBones({bone0_, bone1_});
    smr_->SetBlendShapeWeight(0, 100);
    bone1_->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Forward()));
    // Vertex 2 sits at (2, 2) after the shape, i.e. 2 above bone 1, which then turns to point left.
    ExpectVec(Baked()[2], {0, 0, 0}, "shape then bone", 2);

    // A soft body writes vertices straight into the shared mesh; the next frame skins them.
    t_.Frame();
    auto v = mesh_->GetVertices();
    v[0] = {0, 5, 0};
    mesh_->SetVertices(v);
    t_.Frame();
    ExpectVec(smr_->GetSkinnedMesh().GetVertices()[0], {0, 5, 0}, "edited", 0);

    GameObject::DestroyImmediate(bone1_->GetGameObject());
    ExpectVec(Baked()[2], {2, 2, 0}, "destroyed bone leaves the vertex at its bind pose", 2);
}

}  // namespace
}  // namespace engine
