/*
 * Runs the melter on small hand-made meshes and on the real jelly block, checking how far the heat
 * reaches, how weights and progress develop and when the finish event comes. Make assembles a
 * complete object and counts finish events in the fixture, and Block pairs the jelly with a
 * lowered copy of itself. The tests then advance frames and read the weights, colours and vertices
 * back from the displayed mesh.
 */
#include "care/melting/Melter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "care/melting/MeltingAssets.h"
#include "care/melting/MeshUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/jobs/Jobs.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestApp.h"

namespace Game::Melting {
namespace {

// Builds a mesh from bare points, joining each run of three into a triangle. One or two left over
// at the end stay as vertices without a triangle.
std::shared_ptr<engine::Mesh> Points(const std::vector<engine::Vector3>& at) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(at);
    std::vector<int> triangles;
    for (int i = 0; i + 2 < static_cast<int>(at.size()); i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetTriangles(triangles);
    return mesh;
}

class MelterTest : public ::testing::Test {
protected:
    // Inline mode is a global setting that one test switches, so it is put back here for the tests
    // that follow, even when an assertion ends that test early.
    ~MelterTest() override { engine::Jobs::SetInline(false); }

    Melter* Make(std::shared_ptr<engine::Mesh> jelly, std::shared_ptr<engine::Mesh> food, engine::AnimationCurve curve,
                 engine::Vector3 heat) {
        engine::GameObject* go = engine::GameObject::Create("Jelly");
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<engine::MeshCollider>();
        // Added after the filter, the renderer and the collider, so the melter finds all of them
        // when it wakes and when Initialize prepares the meshes.
        auto* melter = go->AddComponent<Melter>();
        melter->_heatPoint = heat;
        MeltingConfig config;
        config.jellyMesh = std::move(jelly);
        config.foodMesh = std::move(food);
        config.jellyTexture = std::make_shared<engine::Texture2D>(2, 2);
        config.foodTexture = std::make_shared<engine::Texture2D>(2, 2);
        config.settings = std::make_shared<MelterSettingsConfig>(1.0f, 1.0f, std::move(curve), 0.2f);
        melter->Initialize(config);
        // Initialize raises no event and no frame has run yet, so adding the listener here misses
        // nothing.
        melter->OnFinishMelt().AddListener(Utils::Events::Listener<>(this, [this] { ++finishes; }));
        return melter;
    }
    // A block paired with a food a little lower: vertex i moves (0, -0.5, 0) while it turns.
    Melter* Block(engine::Vector3 heat) {
        auto jelly = assets.JellyMesh();
        // The vertices are changed in a copy and set on a clone, so the jelly itself stays as it
        // was and both meshes keep the same vertex order. The melter tilts both by 15 degrees,
        // which turns the 0.5 shift into about 0.483 in height and 0.129 in depth.
        std::vector<engine::Vector3> lowered = jelly->GetVertices();
        for (auto& v : lowered) v.y -= 0.5f;
        auto food = jelly->Clone();
        food->SetVertices(lowered);
        return Make(jelly, food, engine::AnimationCurve::Linear(0, 0, 1, 1), heat);
    }

    engine::testing::TestApp t;
    MeltingAssets assets = MeltingAssets::Load(std::filesystem::path(PET_ASSETS_DIR) / std::string(MeltingAssets::kAssetPath));
    int finishes = 0;
};

TEST_F(MelterTest, TheHeatReachesLnFiveAtCurveZeroAndLnFifteenAtCurveOne) {
    // On the x axis the 15 degree tilt about x leaves the points where they are; the food equals the
    // jelly so the distances hold while the vertices turn.
    struct Case {
        float curve;
        float x;
        bool turns;
    };
    // Each pair brackets a limit: ln 5 is about 1.609, between 1.55 and 1.66, and ln 15 about
    // 2.708, between 2.65 and 2.76.
    for (const Case c : {Case{0, 1.55f, true}, Case{0, 1.66f, false}, Case{1, 2.65f, true}, Case{1, 2.76f, false}}) {
        const auto points = Points({{c.x, 0, 0}, {c.x, 0, 0}, {c.x, 0, 0}});
        Melter* melter = Make(points, points->Clone(), engine::AnimationCurve::Constant(0, 1, c.curve), {0, 0, 0});
        t.Frames(3);
        // Any fall below 1 counts as turning; three frames need not complete it.
        EXPECT_EQ(melter->Weights()[0] < 1, c.turns) << "curve " << c.curve << " at " << c.x;
        engine::GameObject::Destroy(melter->GetGameObject());
    }
    EXPECT_NEAR(std::log(5.0f), 1.609f, 1e-3f);
}

TEST_F(MelterTest, AFarHeatPointChangesNothing) {
    Melter* melter = Block({50, 50, 50});
    // Taken after Initialize but before the first frame. Passes still run and upload the vertices
    // each frame, so the exact comparison shows that they write back the same values.
    const auto before = melter->DisplayedMesh()->GetVertices();
    t.Frames(30);
    EXPECT_FLOAT_EQ(melter->Progress(), 0);
    EXPECT_EQ(melter->DisplayedMesh()->GetVertices(), before);
    for (const auto& c : melter->DisplayedMesh()->GetColors()) EXPECT_FLOAT_EQ(c.a, 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(MelterTest, WeightsOnlyFallAndTheEndComesOnceAFrameAfterTheLastVertexTurned) {
    Melter* melter = Block({0.3f, 0, -0.3f});
    std::vector<float> last = melter->Weights();
    int frames = 0;
    // The frame limit keeps a melting that stalls from looping forever; the assertion after the
    // loop then reports it.
    while (melter->Progress() < 1 && frames < 2000) {
        t.Frame();
        ++frames;
        const auto& now = melter->Weights();
        for (std::size_t i = 0; i < now.size(); ++i) ASSERT_LE(now[i], last[i]) << "vertex " << i << " frame " << frames;
        bool allZero = true;
        for (float w : now) allZero = allZero && w == 0;
        // Tested in both directions: progress may be 1 only when every weight is 0, and has to be
        // 1 as soon as that happens. This covers the rounding case in which a tiny weight is still
        // left.
        EXPECT_EQ(melter->Progress() == 1, allZero) << "frame " << frames;
        // Update looks at progress before its pass, so the frame that reaches 1 cannot raise the
        // event; the single frame after the loop does.
        EXPECT_EQ(finishes, 0) << "not in the frame the last vertex turned";
        last = now;
    }
    ASSERT_EQ(melter->Progress(), 1) << "melted within " << frames << " frames";
    t.Frame();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(melter->IsFinished());
    t.Frames(5);
    melter->Finish();
    EXPECT_EQ(finishes, 1) << "once finished, neither frames nor Finish() end it again";

    // The shown mesh is the tilted food, and every vertex shows the food texture.
    const auto food = MeshUtils::RotateMesh(*melter->Config().foodMesh, engine::Quaternion::AngleAxis(15, {1, 0, 0}));
    const auto& shown = melter->DisplayedMesh()->GetVertices();
    for (std::size_t i = 0; i < shown.size(); ++i) ASSERT_NEAR((shown[i] - food->GetVertices()[i]).Magnitude(), 0, 1e-5f);
    for (const auto& c : melter->DisplayedMesh()->GetColors()) ASSERT_FLOAT_EQ(c.a, 1);
}

TEST_F(MelterTest, FinishBeforeTheEndRaisesTheEventOnce) {
    // The heat is out of reach, so progress stays at 0 and the one event can come only from
    // Finish. The frames afterwards check that Update adds no second one.
    Melter* melter = Block({50, 50, 50});
    t.Frame();
    melter->Finish();
    melter->Finish();
    t.Frames(3);
    EXPECT_EQ(finishes, 1);
}

TEST_F(MelterTest, ParallelAndInlinePassesAgree) {
    std::vector<std::vector<float>> runs;
    for (bool inlineMode : {true, false}) {
        engine::Jobs::SetInline(inlineMode);
        Melter* melter = Block({0.2f, 0.4f, -0.5f});
        t.Frames(20);
        // Moving the heat halfway makes the second half start from partly turned weights, so
        // differences between the modes would have time to build up.
        melter->_heatPoint = {-0.6f, 0, 0};
        t.Frames(20);
        runs.push_back(melter->Weights());
        engine::GameObject::Destroy(melter->GetGameObject());
        t.Frame();
    }
    // More than 256 vertices are needed, which is over four batches of 64; with fewer, the
    // parallel run would hardly differ from the inline one.
    ASSERT_GT(runs[0].size(), static_cast<std::size_t>(Melter::BatchSize) * 4) << "enough vertices for several batches";
    // Compared exactly, without a tolerance, so the outcome may not depend on how the vertices are
    // split among threads.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(MelterTest, AFoodMeshShorterThanTheJellyKeepsTheMissingVerticesAndStillMelts) {
    const auto jelly = Points({{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}, {0.1f, 0.1f, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}});
    // Three food points for six jelly points: vertices 3 to 5 have no counterpart to move to.
    const auto food = Points({{0, -1, 0}, {0.1f, -1, 0}, {0, -0.9f, 0}});
    Melter* melter = Make(jelly, food, engine::AnimationCurve::Constant(0, 1, 1), {0, 0, 0});
    for (int i = 0; i < 600 && finishes == 0; ++i) t.Frame();
    // The finish needs every weight at 0, so the unpaired vertices must turn as well even though
    // they do not move.
    EXPECT_EQ(finishes, 1);
    const auto tilted = MeshUtils::RotateMesh(*jelly, engine::Quaternion::AngleAxis(15, {1, 0, 0}));
    // The last vertex must lie exactly on the tilted jelly, not merely near it, while vertex 0,
    // which has a partner, must have left its place.
    EXPECT_EQ(melter->DisplayedMesh()->GetVertices()[5], tilted->GetVertices()[5]);
    EXPECT_NE(melter->DisplayedMesh()->GetVertices()[0], tilted->GetVertices()[0]);
}

TEST_F(MelterTest, TheMaterialShowsTheJellyAndTheFoodTextures) {
    Melter* melter = Block({50, 50, 50});
    // Make adds a renderer without giving it a material, so the one found here was created by the
    // melter, which also registers the shader if needed.
    auto material = melter->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->GetName(), Melter::ShaderName);
    EXPECT_EQ(material->GetMainTexture(), melter->Config().jellyTexture);
    EXPECT_EQ(material->GetTexture(Melter::SecondTexture), melter->Config().foodTexture);
    // Compares the mesh objects themselves: the collider has to hold the displayed mesh, not a
    // copy of it.
    EXPECT_EQ(melter->GetComponent<engine::MeshCollider>()->GetSharedMesh(), melter->DisplayedMesh());
}

}  // namespace
}  // namespace Game::Melting
