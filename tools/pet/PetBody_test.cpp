// The body the game loads (the shipped compact file) against the generator's output read as the JSON forms
// are read: the same numbers to the bit, and the same pixels on screen.
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BodyGenerator.h"
#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/anim/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestApp.h"
#include "pet/view/body/MeshJson.h"

namespace {

using Game::Care::QuorbelineBody;
using Game::Care::UpdateableMeshBakedConnections;

// The meshes and the bake as the game read them from make-pet's JSON text.
struct FromText {
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<UpdateableMeshBakedConnections> connections;
};

// The static local is filled on the first call and kept for the process, so both tests compare
// against the same mesh objects and the generator runs once here.
const FromText& Generated() {
    static const FromText text = [] {
        const auto body = PetTools::GenerateBody();
        FromText out;
        // The dump and parse put every number through its text form, with the same dump(0) that
        // make-pet's Write uses, so the readers see what a file would give them rather than the
        // generator's in-memory values. The parsed object needs a name of its own because items()
        // only refers to it during the loop.
        const auto meshes = nlohmann::json::parse(body.description.at("meshes").dump(0));
        for (const auto& [name, mesh] : meshes.items())
            out.meshes[name] = Game::Quorbeline::View::Body::MeshJson::Read(mesh);
        out.connections = UpdateableMeshBakedConnections::FromJson(nlohmann::json::parse(body.connections->ToJson().dump(0)));
        return out;
    }();
    return text;
}

// Loaded once and handed out as const; a test that wants a variant has to copy the body first, as
// the pixel test does.
const std::shared_ptr<const QuorbelineBody>& Shipped() {
    static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
    return body;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // Sizes are compared first so memcmp can't run past the shorter vector, and empty vectors
    // return early because their data() may be null. This is stricter than ==: 0.0f and -0.0f
    // differ here. T should have no padding, since its bytes would be compared too.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

TEST(PetBodyTest, TheCompactBodyIsTheGeneratorsVertexForVertex) {
    const auto& expected = Generated();
    const auto& shipped = *Shipped();
    // Equal counts, together with each expected name being found below, mean that neither side has
    // an extra mesh.
    ASSERT_EQ(shipped.meshes.size(), expected.meshes.size());
    for (const auto& [name, want] : expected.meshes) {
        ASSERT_TRUE(shipped.meshes.contains(name)) << name;
        const engine::Mesh& got = *shipped.meshes.at(name);
        EXPECT_EQ(got.GetName(), want->GetName()) << name;
        // Without this, two empty meshes would pass all the comparisons that follow.
        EXPECT_GT(got.VertexCount(), 0) << name;
        EXPECT_TRUE(SameBits(got.GetVertices(), want->GetVertices())) << name;
        EXPECT_TRUE(SameBits(got.GetNormals(), want->GetNormals())) << name;
        EXPECT_TRUE(SameBits(got.GetTangents(), want->GetTangents())) << name;
        EXPECT_TRUE(SameBits(got.GetUV(), want->GetUV())) << name;
        EXPECT_TRUE(SameBits(got.GetColors(), want->GetColors())) << name;
        EXPECT_EQ(got.GetTriangles(), want->GetTriangles()) << name;
        EXPECT_TRUE(SameBits(got.GetBoneWeights(), want->GetBoneWeights())) << name;
        EXPECT_TRUE(SameBits(got.GetBindPoses(), want->GetBindPoses())) << name;
        EXPECT_EQ(got.GetBounds().center, want->GetBounds().center) << name;
        EXPECT_EQ(got.GetBounds().extents, want->GetBounds().extents) << name;
        // ASSERT rather than EXPECT, because the loop indexes both lists by one side's count; the
        // frame counts below are asserted for the same reason.
        ASSERT_EQ(got.BlendShapeCount(), want->BlendShapeCount()) << name;
        for (int s = 0; s < got.BlendShapeCount(); ++s) {
            const auto& a = got.GetBlendShapes()[s];
            const auto& b = want->GetBlendShapes()[s];
            EXPECT_EQ(a.name, b.name) << name;
            ASSERT_EQ(a.frames.size(), b.frames.size()) << name << " " << a.name;
            for (std::size_t f = 0; f < a.frames.size(); ++f) {
                EXPECT_EQ(a.frames[f].weight, b.frames[f].weight) << name << " " << a.name;
                EXPECT_TRUE(SameBits(a.frames[f].deltaVertices, b.frames[f].deltaVertices)) << name << " " << a.name;
                EXPECT_TRUE(SameBits(a.frames[f].deltaNormals, b.frames[f].deltaNormals)) << name << " " << a.name;
            }
        }
    }

    const auto& got = *shipped.connections;
    const auto& want = *expected.connections;
    EXPECT_EQ(got.chunkSize, want.chunkSize);
    EXPECT_TRUE(SameBits(got.verticesStaticity, want.verticesStaticity));
    ASSERT_EQ(got.data.size(), want.data.size());
    // Mismatches are counted so that a bad bake gives one failure with a total, not one for each
    // slot. A slot adds at most 1, even when several of its fields differ.
    int differing = 0;
    for (std::size_t i = 0; i < got.data.size(); ++i) {
        const auto& a = got.data[i];
        const auto& b = want.data[i];
        // Going field by field leaves any padding inside a slot out of the comparison; the float
        // data is still matched by its bits.
        differing += a.isSetted != b.isSetted || a.vertexIndex != b.vertexIndex ||
                     std::memcmp(&a.distance, &b.distance, sizeof a.distance) != 0 ||
                     std::memcmp(&a.offset, &b.offset, sizeof a.offset) != 0;
    }
    EXPECT_EQ(differing, 0) << "slots";
    ASSERT_EQ(got.joinedVertices.size(), want.joinedVertices.size());
    for (std::size_t v = 0; v < got.joinedVertices.size(); ++v)
        ASSERT_EQ(got.joinedVertices[v].vertices, want.joinedVertices[v].vertices) << v;
}

// The pet in the home scene's camera and light, its face blends at work, shot after half a second.
std::shared_ptr<engine::Texture2D> Shoot(const std::shared_ptr<const QuorbelineBody>& body) {
    // Each call builds its own app and scene, so the two shots differ only in the body passed in.
    engine::testing::TestApp t;
    t.app().Extension<engine::TaskScheduler>();
    std::string error;
    if (!t.app().Extension<engine::Graphics>().UseOffscreen(180, 320, &error)) {
        // ASSERT macros need a void function, so the failure is recorded by hand and the null
        // return is caught by the caller.
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 3, 40});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    auto* sun = engine::GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
    sun->AddComponent<engine::Light>();
    auto* pet = engine::Instantiate(Game::Care::QuorbelinePrefab::Create(body));
    auto* animator = pet->GetComponent<engine::Animator>();
    animator->SetTrigger("Start");
    // Non-zero blends let a difference in the blend shapes' data reach the pixels, which a neutral
    // face could hide.
    for (const char* blend : {"Happy", "OpenMouth"}) animator->SetFloat(blend, 0.6f);
    // A fixed count puts both shots at the same point of the animation; 30 frames for half a
    // second is 60 a second.
    t.Frames(30);
    return t.app().Extension<engine::Graphics>().Screenshot();
}

TEST(PetBodyTest, TheCompactBodyShowsTheSamePixels) {
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    // A copy of the shipped body with only the meshes and connections swapped, so any differing
    // pixel comes from those two.
    auto fromText = std::make_shared<QuorbelineBody>(*Shipped());
    fromText->meshes = Generated().meshes;
    fromText->connections = Generated().connections;
    const auto before = Shoot(fromText);
    const auto after = Shoot(Shipped());
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->Width(), after->Width());
    ASSERT_EQ(before->Height(), after->Height());
    int differing = 0, pink = 0;
    for (int y = 0; y < after->Height(); ++y)
        for (int x = 0; x < after->Width(); ++x) {
            const auto a = after->GetPixel32(x, y);
            differing += !(a == before->GetPixel32(x, y));
            // A pixel counts as pink when red exceeds green by more than 40: 240 against 180 does,
            // an even grey doesn't.
            pink += a.r > a.g + 40;
        }
    EXPECT_EQ(differing, 0);
    // Two identical blank shots would pass the check above, so over a tenth of the picture must be
    // pink: more than 5760 pixels at 180 by 320.
    EXPECT_GT(pink, after->Width() * after->Height() / 10) << "the pet fills the shot";
}

}  // namespace
