/*
 * Builds the pet in a small scene, steps it frame by frame and checks the animator's states, the
 * key points, the baked vertex connections and the pixels of screenshots. The base fixture owns
 * the scene and the container; the screenshot fixture switches graphics to offscreen and then runs
 * the same setup. Tests act by sending inputs, by setting animator floats or by writing blend
 * weights directly, then let frames pass before looking. The loaded body is shared by all of them
 * and read-only.
 */
#include "care/prefab/QuorbelinePrefab.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/prefab/testing/ShotProbe.h"
#include "engine/anim/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/inputs/WakeUpInput.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Care {
namespace {

namespace Inputs = Game::Quorbeline::StateMachine::Inputs;

// Loaded on the first call and kept for the rest of the run, so the tests don't each load the
// assets again. It is const because a change made by one test would reach the next.
const std::shared_ptr<const QuorbelineBody>& Body() {
    static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
    return body;
}

// The pet as the home scene shows it: the same camera and light, the instance bound by its installer.
class QuorbelinePrefabTest : public ::testing::Test {
protected:
    // The order matters: the installer takes the view and the light, so the pet and the sun must
    // exist before the container is filled, and the instance is resolved only once the container
    // has started.
    void SetUp() override {
        t.app().Extension<engine::TaskScheduler>();
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 3, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        auto* light = sun->AddComponent<engine::Light>();
        pet = engine::Instantiate(QuorbelinePrefab::Create(Body()));
        // A failed assert leaves SetUp here, with the container still null.
        ASSERT_TRUE(pet);
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        animator = pet->GetComponent<engine::Animator>();
        container = std::make_shared<engine::Container>();
        container->Install<engine::SignalBusInstaller>();
        container->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
        container->Start();
        instance = container->Resolve<Game::Quorbeline::QuorbelineInstance>();
    }
    void TearDown() override {
        // Null when SetUp stopped before making the container; TearDown runs even then.
        if (container) container->Dispose();
    }

    // Each step is an app frame followed by a container tick, so whatever a tick changes is seen
    // by the app's next frame at the earliest.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            t.Frame();
            container->Tick();
        }
    }
    void Send(const Inputs::AbstractStateMachineInput& input) { instance->StateMachine()->ProcessInput(input); }
    // The pose the base layer is in, or blending into.
    bool Shows(const char* state) {
        // During a blend the current state is still the one being left, so the next one is asked.
        // A pose therefore counts as shown from the first frame of its blend.
        if (animator->IsInTransition(0)) return animator->GetNextAnimatorStateInfo(0).IsName(state);
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    engine::testing::TestApp t;
    engine::Camera* camera = nullptr;
    engine::GameObject* pet = nullptr;
    Game::Quorbeline::View::QuorbelineView* view = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<engine::Container> container;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
};

// Frame counts are part of what is tested: a transition that comes too early fails as surely as
// one that comes too late.
TEST_F(QuorbelinePrefabTest, TheBodyFollowsThePetsStatesFrameByFrame) {
    EXPECT_TRUE(Shows("StartPose"));
    // StartPose is checked above before any frame has run; two frames are enough to leave it.
    Frames(2);
    EXPECT_TRUE(Shows("STATIC_HappyMax"));

    Send(Inputs::EatInput(1.8f));
    Frames(10);
    EXPECT_TRUE(Shows("STATIC_HappyMax")) << "the mouth closes first";
    // 25 frames after the input in all: at 10 the old pose must still hold, at 25 the meal must
    // show.
    Frames(15);
    EXPECT_TRUE(Shows("Eating"));

    // Asleep while eating: the meal's stop and the fall asleep arrive in one frame.
    Send(Inputs::SleepInput());
    Frames(12);  // once the blend into the meal is over
    EXPECT_TRUE(Shows("Sleeping"));
    // Asleep again: a wake-up and a fall-asleep in one frame leave it asleep.
    Send(Inputs::SleepInput());
    Frames(40);
    EXPECT_TRUE(Shows("Sleeping"));
    // Shows would accept a blend still on its way in; this asks for the state the layer is in
    // itself.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sleeping"));

    Send(Inputs::WakeUpInput());
    Frames(1);
    EXPECT_TRUE(Shows("STATIC_HappyMax"));
    // Long enough for a trigger left over from the interrupted meal to show itself.
    Frames(60);
    EXPECT_TRUE(Shows("STATIC_HappyMax")) << "no stale trigger starts a meal";
}

// Compares each key point with the same vertex of a mesh baked from the current pose, so skinning
// and blend shapes both count.
TEST_F(QuorbelinePrefabTest, KeyPointsRideTheirSkinnedBlendedVertex) {
    animator->SetFloat("OpenMouth", 1);
    animator->SetFloat("Happy", 0.5f);
    Frames(30);
    auto* renderer = view->Renderer();
    // The parameter reaches the weight over several frames. Unless the mouth is really open here,
    // the comparisons below would say little about blended vertices.
    ASSERT_GT(renderer->GetBlendShapeWeight(renderer->GetSharedMesh()->GetBlendShapeIndex("OpenMouth")), 99.0f);
    engine::Mesh skinned;
    renderer->BakeMesh(skinned);
    int checked = 0;
    for (const auto& k : Body()->keyPoints) {
        auto* point = view->GetKeyPoint(k.type);
        ASSERT_TRUE(point);
        // Brings the point to the present pose before it is read, so the result doesn't hang on
        // when it was last adjusted.
        point->Adjust();
        // Baked vertices are in the renderer's space, while the container's position is in world
        // space.
        const engine::Vector3 expected = renderer->GetTransform()->TransformPoint(skinned.GetVertices()[k.vertex]);
        EXPECT_LT((point->Container()->GetPosition() - expected).Magnitude(), 1e-3f) << static_cast<int>(k.type);
        ++checked;
    }
    // An empty list would pass the loop without checking anything.
    EXPECT_EQ(checked, 10);
    // The mouth's point has moved with the open mouth.
    const auto* mouth = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
    // Measured from the same vertex of the unposed mesh, placed in the world by the same
    // transform, so the distance is what the pose added.
    EXPECT_GT((mouth->Container()->GetPosition() -
               renderer->GetTransform()->TransformPoint(Body()->meshes.at("Body")->GetVertices()[mouth->AttachedVertexIndex()]))
                  .Magnitude(),
              0.05f);
}

TEST_F(QuorbelinePrefabTest, TheBakeJoinsTheSeamAndLinksOnlyNeighbours) {
    const auto& baked = *Body()->connections;
    const auto& mesh = *Body()->meshes.at("Body");
    // Both are indexed by the same vertex number below, so the loop is only valid when the counts
    // agree.
    ASSERT_EQ(baked.VertexCount(), mesh.VertexCount());
    int joined = 0, torn = 0;
    for (int v = 0; v < baked.VertexCount(); ++v) {
        for (int o : baked.joinedVertices[v].vertices) {
            // Joined vertices are duplicates of one spot: they must coincide at rest, within a
            // small tolerance.
            EXPECT_LT((mesh.GetVertices()[v] - mesh.GetVertices()[o]).Magnitude(), 1e-4f);
            ++joined;
            // Duplicates that an expression moves apart open a gap in the skin.
            for (const auto& shape : mesh.GetBlendShapes())
                for (const auto& frame : shape.frames)
                    torn += (frame.deltaVertices[v] - frame.deltaVertices[o]).Magnitude() > 1e-4f;
        }
        for (int s = 0; s < baked.chunkSize; ++s) {
            // Connections lie in one flat array with chunkSize slots for each vertex: with 8
            // slots, those of vertex 3 are 24 to 31. Slots not set hold no neighbour and are
            // skipped.
            const auto& c = baked.data[v * baked.chunkSize + s];
            if (!c.isSetted) continue;
            const auto offset = mesh.GetVertices()[c.vertexIndex] - mesh.GetVertices()[v];
            EXPECT_LT((offset - c.offset).Magnitude(), 1e-3f);
            EXPECT_LT(c.distance, 1.5f) << "a connection is a short mesh edge";
        }
    }
    // Without at least one joined pair, the zero below would prove nothing.
    EXPECT_GT(joined, 0);
    EXPECT_EQ(torn, 0) << "joined vertices an expression moves apart";
    // The underside is held, the face is free.
    const auto* forehead = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::ForeheadCenter);
    EXPECT_EQ(baked.verticesStaticity[forehead->AttachedVertexIndex()], 0);
    // Vertex 0 gives the height of the underside. Among the vertices no more than a hair above it,
    // the highest staticity must be 1, which is fully held.
    float bottom = 0;
    for (int v = 0; v < baked.VertexCount(); ++v)
        if (mesh.GetVertices()[v].y < mesh.GetVertices()[0].y + 1e-3f) bottom = std::max(bottom, baked.verticesStaticity[v]);
    EXPECT_EQ(bottom, 1);
}

class QuorbelineScreenshotTest : public QuorbelinePrefabTest {
protected:
    static constexpr int kWidth = 180, kHeight = 320;

    void SetUp() override {
        // The last argument keeps a driver already set in the environment. This and the shader
        // directory come before graphics starts, and graphics before the base setup, which creates
        // the pet.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(t.app().Extension<engine::Graphics>().UseOffscreen(kWidth, kHeight, &error)) << error;
        QuorbelinePrefabTest::SetUp();
    }
    // Runs one more frame first, so changes made just before the call are in the picture.
    std::shared_ptr<engine::Texture2D> Shoot() {
        Frames(1);
        return t.app().Extension<engine::Graphics>().Screenshot();
    }
    engine::Color At(const engine::Texture2D& shot, engine::Vector3 world) const {
        return Testing::ShotProbe::At(*camera, shot, world);
    }
    float Grey(const engine::Texture2D& shot, engine::Vector3 world, float r) const {
        return Testing::ShotProbe::Grey(*camera, shot, world, r);
    }
    // World position of a bone on the head, found by its path from the pet's root; it follows the
    // pose of the moment.
    engine::Vector3 Eye(const char* name) {
        return pet->GetTransform()->Find(std::string("Rig/Root/Spine/Head/") + name)->GetPosition();
    }
};

TEST_F(QuorbelineScreenshotTest, APinkBodyWithDarkEyesAndAMouthThatOpensAndEyesThatCloseAsleep) {
    Frames(30);
    // Read once while the mouth is shut, so the shut and the open picture are sampled over the
    // same box.
    const auto mouth = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth)->Container()->GetPosition();
    auto shot = Shoot();
    // The camera looks along z without perspective, so x and y alone choose the pixel.
    const engine::Color body = At(*shot, {0, 2.5f, 7});
    EXPECT_GT(body.r, body.g + 0.15f) << "pink";
    EXPECT_GT(body.r, body.b);
    EXPECT_GT(body.Grayscale(), 0.45f);
    for (const char* eye : {"EyeL", "EyeR"}) EXPECT_LT(At(*shot, Eye(eye)).Grayscale(), 0.3f) << eye;
    const float shut = Grey(*shot, mouth, 0.5f);

    animator->SetFloat("OpenMouth", 1);
    Frames(5);
    shot = Shoot();
    // Relative to the shut mouth rather than to a fixed grey: if that measured 0.5, the open one
    // must fall below 0.4.
    EXPECT_LT(Grey(*shot, mouth, 0.5f), shut - 0.1f) << "the open mouth shows more of its dark cavity";

    animator->SetFloat("OpenMouth", 0);
    Send(Inputs::SleepInput());
    Frames(60);
    shot = Shoot();
    // Awake, the same spots had to be darker than 0.3. The gap up to 0.4 keeps a borderline grey
    // from passing both checks.
    for (const char* eye : {"EyeL", "EyeR"}) EXPECT_GT(At(*shot, Eye(eye)).Grayscale(), 0.4f) << eye << " closed";
}


// An expression reshapes the mouth only: the crown, far above it, stays closed skin. Looked at closely, a
// column of the shot that meets the body shows body all the way down, never the background again.
TEST_F(QuorbelineScreenshotTest, TheCrownStaysClosedSkinInEveryExpression) {
    // Lets the animator pose the pet once before it is switched off; left on, it could overwrite
    // the weights set below.
    Frames(1);
    animator->SetEnabled(false);  // the weights below are the test's own
    camera->GetTransform()->SetPosition({0, 5.5f, 40});
    camera->SetOrthographicSize(2.5f);
    auto* body = pet->GetTransform()->Find("Body")->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    const auto& mesh = *body->GetSharedMesh();
    // Starts at -1, which matches no shape, so the first round sets all weights to 0 and tests the
    // rest pose. Each later round has one shape at 100 and the others at 0.
    for (int shape = -1; shape < mesh.BlendShapeCount(); ++shape) {
        for (int s = 0; s < mesh.BlendShapeCount(); ++s) body->SetBlendShapeWeight(s, s == shape ? 100.0f : 0.0f);
        const auto shot = Shoot();
        // The top left corner is taken as plain background, so the close framing must leave it
        // free of the pet.
        const engine::Color32 background = shot->GetPixel32(0, shot->Height() - 1);
        int holes = 0, columnsOnBody = 0;
        for (int x = 0; x < shot->Width(); ++x) {
            bool onBody = false;
            // Runs from the top row down. A column reading background, body, body, background
            // counts one hole, so the framing must end inside the body at the bottom.
            for (int y = shot->Height() - 1; y >= 0; --y) {
                const bool isBackground = shot->GetPixel32(x, y) == background;
                if (onBody && isBackground) ++holes;
                onBody = onBody || !isBackground;
            }
            columnsOnBody += onBody;
        }
        const std::string name = shape < 0 ? "rest" : mesh.GetBlendShapeName(shape);
        // More than 90 of the 180 columns must meet the body; a picture without the pet would have
        // no holes either.
        EXPECT_GT(columnsOnBody, shot->Width() / 2) << name << ": the crown is in view";
        EXPECT_EQ(holes, 0) << name << ": background shows through the crown";
    }
}

}  // namespace
}  // namespace Game::Care
