/*
 * Runs the renderers, shaders and materials through whole frames with no GL context and checks
 * what can be seen from outside: frame statistics, visibility events, material sharing and bounds.
 * The fixture owns the app, and its helpers create cameras and boxes in the app's scene. The tests
 * change that scene, call t_.Frame() and then read the results, because visibility, statistics and
 * skinned output are worked out during a frame. Material and bounds checks need no frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Records the virtual hooks in call order, true for visible and false for invisible, so a test can
// check the sequence as well as the final state. The hooks are separate from the BecameVisible and
// BecameInvisible events, which the test counts by itself.
class VisibilityRecorder : public MeshRenderer {
public:
    std::vector<bool> changes;

protected:
    void OnBecameVisible() override { changes.push_back(true); }
    void OnBecameInvisible() override { changes.push_back(false); }
};

// Headless: the null backend draws nothing, everything else runs.
class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() : graphics_(t_.app().Extension<Graphics>()) {}

    // The camera stands at z = -10 and keeps its default rotation, looking along +z. Boxes near
    // the origin are therefore in front of it, and a box at z = -20 is behind it.
    Camera* MakeCamera() {
        auto* go = GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0, 0, -10});
        return go->AddComponent<Camera>();
    }

    // R lets a test put a MeshRenderer subclass on the box. Position and mesh are set before the
    // renderer is added, so it starts out with something to draw.
    template <class R = MeshRenderer>
    R* MakeBox(Vector3 position) {
        auto* go = GameObject::Create("Box");
        go->GetTransform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(MeshGenerator::Box());
        return go->AddComponent<R>();
    }

    // The app must stay declared before graphics_: members are initialised in declaration order,
    // and graphics_ binds to an extension owned by this app.
    testing::TestApp t_;
    Graphics& graphics_;
};

TEST_F(HeadlessTest, AFrameRunsEveryRendererWithoutGl) {
    // Capture starts before any object is made, so errors logged during setup count against the
    // test as well as those from the frames.
    Log::Capture log;
    ASSERT_TRUE(graphics_.IsNull());
    MakeCamera()->AddPostProcess(
        std::make_shared<PostProcessPass>(std::make_shared<Material>("Hidden/Blit")));
    GameObject::Create("Light")->AddComponent<Light>();
    MakeBox({0, 0, 0});

    auto* skinGo = GameObject::Create("Skinned");
    auto* skinned = skinGo->AddComponent<SkinnedMeshRenderer>();
    // The sphere's top is at y = 0.5 and the shape lifts every vertex by 0.1 at weight 100, which
    // gives the 0.6 expected of the skinned bounds below.
    auto sphere = MeshGenerator::Sphere(0.5f, 8, 6);
    std::vector<Vector3> deltas(sphere->GetVertices().size(), Vector3{0, 0.1f, 0});
    sphere->AddBlendShapeFrame("Up", 100, deltas);
    // The mesh has to be set before the weight: without a mesh SetBlendShapeWeight only logs a
    // warning, and setting a mesh resets the weights to zero.
    skinned->SetSharedMesh(sphere);
    skinned->SetBlendShapeWeight(0, 100);

    auto* spriteGo = GameObject::Create("Sprite");
    spriteGo->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture2D::White(), 1.0f));
    auto* textGo = GameObject::Create("Text");
    textGo->AddComponent<TextMesh>()->SetText("hi \xF0\x9F\x8D\x8E");
    auto* trailGo = GameObject::Create("Trail");
    auto* trail = trailGo->AddComponent<TrailRenderer>();
    trail->SetMinVertexDistance(0.01f);
    auto* lineGo = GameObject::Create("Line");
    lineGo->AddComponent<LineRenderer>()->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    auto* psGo = GameObject::Create("Particles");
    auto* ps = psGo->AddComponent<ParticleSystem>();
    ps->Emission().rateOverTime = 100;

    // Each frame moves the trail by 0.05, more than the 0.01 minimum distance, so the steps are
    // long enough to leave points. The last position is x = 29 * 0.05 = 1.45.
    for (int i = 0; i < 30; ++i) {
        trailGo->GetTransform()->SetPosition({i * 0.05f, 0, 0});
        t_.Frame();
    }
    const auto& stats = graphics_.LastFrameStats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.visibleRenderers, static_cast<int>(graphics_.Renderers().size()));
    // Seven renderers: box, skinned mesh, sprite, text, trail, line, and the one that comes with
    // the particle system.
    EXPECT_EQ(graphics_.Renderers().size(), 7u);
    EXPECT_GE(stats.drawCalls, 8);
    EXPECT_GT(ps->ParticleCount(), 20);
    EXPECT_GT(trail->GetPositionCount(), 10);
    EXPECT_NEAR(skinned->GetSkinnedMesh().GetBounds().Max().y, 0.6f, 1e-4f) << "blend shape applied";
    auto shot = graphics_.Screenshot();
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(HeadlessTest, VisibilityFollowsFrustumLayersAndEnabledState) {
    Camera* cam = MakeCamera();
    auto* r = MakeBox<VisibilityRecorder>({0, 0, 0});
    // A running balance: +1 for visible, -1 for invisible. It reads 1 while the box is seen and 0
    // once it is not, and a repeated event would push it off those values.
    int events = 0;
    r->BecameVisible.Add([&] { ++events; });
    r->BecameInvisible.Add([&] { --events; });

    EXPECT_FALSE(r->IsVisible()) << "nothing is visible before a frame was drawn";
    t_.Frame();
    EXPECT_TRUE(r->IsVisible());
    EXPECT_EQ(events, 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool visible;
    };
    // The steps run in order on the same box and camera, each starting from the state the previous
    // one left, so they can't be reordered freely. The box stays on layer 5 after the mask step,
    // for example, and the step after it works by widening the mask to all bits.
    const std::vector<Step> steps = {
        {"behind the camera",
         [&] {
             r->GetTransform()->SetPosition({0, 0, -20});
         },
         false},
        {"back in front",
         [&] {
             r->GetTransform()->SetPosition({0, 0, 0});
         },
         true},
        {"far off to the side",
         [&] {
             r->GetTransform()->SetPosition({100, 0, 0});
         },
         false},
        {"partly inside the left edge",
         [&] {
             // The box is one unit wide, so here it spans x from -4.1 to -3.1. Being partly in
             // view has to be enough to count as visible.
             r->GetTransform()->SetPosition({-3.6f, 0, 0});
         },
         true},
        {"beyond the far plane",
         [&] {
             r->GetTransform()->SetPosition({0, 0, 2000});
         },
         false},
        {"in front again",
         [&] {
             r->GetTransform()->SetPosition({0, 0, 0});
         },
         true},
        {"layer outside the culling mask",
         [&] {
             r->GetGameObject()->SetLayer(5);
             cam->SetCullingMask(~(1 << 5));
         },
         false},
        {"mask includes it again", [&] { cam->SetCullingMask(-1); }, true},
        {"camera disabled", [&] { cam->SetEnabled(false); }, false},
        {"camera enabled", [&] { cam->SetEnabled(true); }, true},
    };
    for (const auto& s : steps) {
        s.change();
        t_.Frame();
        EXPECT_EQ(r->IsVisible(), s.visible) << s.what;
    }
    // The first frame and the ten steps each flip the state, so eleven changes are recorded by
    // now, the last one true. Disabling adds the twelfth.
    const size_t before = r->changes.size();
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible()) << "disabling makes it invisible at once";
    EXPECT_EQ(r->changes.size(), before + 1);
    t_.Frame();
    EXPECT_EQ(r->changes.size(), before + 1) << "no repeated events";
    EXPECT_EQ(events, 0);
    // Changes alternate, starting with becoming visible.
    for (size_t i = 0; i < r->changes.size(); ++i) EXPECT_EQ(r->changes[i], i % 2 == 0) << i;
}

TEST_F(HeadlessTest, SharedMaterialsAndPerRendererInstances) {
    auto shared = std::make_shared<Material>("Lit");
    shared->SetColor(Color::Red());
    auto* a = MakeBox({0, 0, 0});
    auto* b = MakeBox({1, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The value is set after both renderers received the material, so reading it through b shows
    // that they hold the same object and not copies.
    shared->SetFloat("_Gloss", 0.9f);
    EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_Gloss"), 0.9f) << "one material, many renderers";

    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own) << "the instance is made once";
    EXPECT_EQ(a->GetSharedMaterial(), own) << "the instance replaces the slot";
    own->SetColor(Color::Blue());
    EXPECT_EQ(shared->GetColor(), Color::Red());
    EXPECT_EQ(b->GetSharedMaterial()->GetColor(), Color::Red());
    EXPECT_FLOAT_EQ(own->GetFloat("_Gloss"), 0.9f) << "the copy starts from the shared values";

    // Assigning a shared material drops the instance from the slot, so the next GetMaterial has to
    // copy again.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->GetMaterial(), own) << "a new shared material gets a fresh instance";

    // Without a material, the instance copies the renderer's own default.
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->GetMaterial()->GetShader()->GetName(), "Sprite");
    auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    auto particles = ps->GetComponent<ParticleSystemRenderer>()->GetMaterial();
    EXPECT_EQ(particles->GetShader()->GetName(), "Particles");
    EXPECT_NE(particles->GetMainTexture(), nullptr) << "with the soft round texture";
    // Changing the instance must leave the default shared by all particle renderers alone.
    particles->SetRenderQueue(3100);
    EXPECT_EQ(ParticleSystemRenderer::SharedDefaultMaterial()->GetRenderQueue(), RenderQueue::Transparent);
}

TEST_F(HeadlessTest, RendererBoundsFollowTheTransform) {
    auto* r = MakeBox({2, 0, 0});
    r->GetTransform()->SetLocalScale({2, 1, 1});
    // Scale applies before rotation. The half extents 0.5, 0.5, 0.5 become 1, 0.5, 0.5, and the
    // quarter turn about y then swaps x and z. The centre stays at x = 2 because the box turns
    // about its own origin.
    r->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    const Bounds b = r->GetBounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f) << "scaled x axis turned onto z";
}

}  // namespace
}  // namespace engine
