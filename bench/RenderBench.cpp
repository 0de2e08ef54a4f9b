// CPU skinning of a 10,000-vertex mesh (4 bones, 2 blend shapes), and the frame time of a scene like
// the render demo (skinned body, ground, sprite, trail, particles, text) offscreen on GL ES and headless.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"
#include "engine/testing/TestApp.h"

namespace {

using namespace engine;

// A 100 x 100 vertex sheet bent by four bones along x, with two full-mesh blend shapes.
std::shared_ptr<Mesh> SkinnedSheet() {
    // 99 segments per side make 100 vertices along each edge.
    auto mesh = MeshGenerator::Plane(4, 4, 99);
    const auto& v = mesh->GetVertices();
    std::vector<BoneWeight> weights;
    std::vector<Vector3> lift, twist;
    for (const auto& p : v) {
        // Maps x from -2..2 to 0..3, where the whole part picks the bone and the rest is the
        // blend. A vertex at x = 0 gets 1.5: bones 1 and 2, half each.
        const float x = (p.x + 2.0f) / 4.0f * 3.0f;  // 0..3 across the bones
        // The right edge maps to exactly 3, which would ask for a bone 4 that doesn't exist.
        // Capped at 2, it gets weight 1 on bone 3 instead.
        const int a = std::min(2, static_cast<int>(x));
        BoneWeight w;
        w.boneIndex0 = a;
        w.boneIndex1 = a + 1;
        w.weight1 = x - a;
        w.weight0 = 1.0f - w.weight1;
        weights.push_back(w);
        // Blend shapes hold offsets from the rest position, one per vertex in the mesh's own
        // order.
        lift.push_back({0, 0.2f * std::sin(p.x * 3.0f), 0});
        twist.push_back({p.z * 0.05f, 0, -p.x * 0.05f});
    }
    mesh->SetBoneWeights(std::move(weights));
    std::vector<Matrix4x4> bind;
    // A bind pose is the inverse of the bone's rest transform. The bones rest at x = -2, -0.67,
    // 0.67 and 2, so bone 1 gets a translation of +0.67.
    for (int b = 0; b < 4; ++b) bind.push_back(Matrix4x4::Translate({-(-2.0f + 4.0f * b / 3.0f), 0, 0}));
    mesh->SetBindPoses(std::move(bind));
    mesh->AddBlendShapeFrame("Lift", 100, std::move(lift));
    mesh->AddBlendShapeFrame("Twist", 100, std::move(twist));
    return mesh;
}

void BM_Skinning10k(benchmark::State& state) {
    // The argument is a bit set: 1 is bones alone, 2 is shapes alone, 3 is both.
    const bool bones = state.range(0) & 1, shapes = state.range(0) & 2;
    auto mesh = SkinnedSheet();
    std::vector<Matrix4x4> matrices;
    // The bind pose takes a vertex into the bone's space, then the pose takes it back out. Bone 0
    // stays at rest, so its product is the identity; bone 3 is raised by 0.3 and turned by 30
    // degrees. Without bones the list stays empty.
    if (bones)
        for (int b = 0; b < 4; ++b)
            matrices.push_back(Matrix4x4::TRS({-2.0f + 4.0f * b / 3.0f, 0.1f * b, 0},
                                              Quaternion::Euler(0, 0, 10.0f * b), Vector3::One()) *
                               mesh->GetBindPoses()[static_cast<size_t>(b)]);
    // Weights go by shape order, out of 100: Lift at 60, Twist at 35. Switched off, they are
    // zeros, still one per shape.
    const std::vector<float> weights = shapes ? std::vector<float>{60.0f, 35.0f} : std::vector<float>{0, 0};
    // Declared outside the loop so that their storage can be reused between iterations.
    std::vector<Vector3> positions, normals;
    for (auto _ : state) {
        auto b = Skinning::Apply(*mesh, weights, matrices, positions, normals);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(positions.data());
    }
    // Counts vertices as items, which makes the reported rate vertices per second.
    state.SetItemsProcessed(state.iterations() * mesh->VertexCount());
    state.SetLabel(std::to_string(mesh->VertexCount()) + " vertices");
}
BENCHMARK(BM_Skinning10k)->Arg(1)->Arg(2)->Arg(3)->ArgName("bones1_shapes2");

// The demo's ingredients, moved a little each frame.
struct DemoScene {
    SkinnedMeshRenderer* body = nullptr;
    Transform* comet = nullptr;

    // Needs a live TestApp, which is why RunDemoFrames creates the app first.
    DemoScene() {
        auto* cam = GameObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 1, -8});
        cam->GetTransform()->LookAt({0, 0.5f, 0});
        cam->AddComponent<Camera>()->SetFieldOfView(40);
        auto* light = GameObject::Create("Light");
        light->GetTransform()->SetRotation(Quaternion::LookRotation({0.5f, -0.6f, 0.6f}));
        light->AddComponent<Light>();

        auto* ground = GameObject::Create("Ground");
        ground->GetTransform()->SetPosition({0, -1, 0});
        ground->AddComponent<MeshFilter>()->SetSharedMesh(MeshGenerator::Plane(20, 20, 4));
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));

        auto mesh = MeshGenerator::Icosphere(1.0f, 4);
        std::vector<Vector3> squash;
        // At full weight the top vertex drops from y = 1 to 0.85 and the sides widen from 1 to
        // 1.1.
        for (const auto& v : mesh->GetVertices()) squash.push_back({v.x * 0.1f, -v.y * 0.15f, v.z * 0.1f});
        mesh->AddBlendShapeFrame("Squash", 100, std::move(squash));
        auto* bodyGo = GameObject::Create("Body");
        body = bodyGo->AddComponent<SkinnedMeshRenderer>();
        body->SetSharedMesh(mesh);
        body->SetSharedMaterial(std::make_shared<Material>("Toon/Lit"));

        auto* sprite = GameObject::Create("Sprite");
        sprite->GetTransform()->SetPosition({1, 1.5f, 0});
        sprite->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture2D::White(), 8.0f));

        auto* cometGo = GameObject::Create("Comet");
        comet = cometGo->GetTransform();
        auto* trail = cometGo->AddComponent<TrailRenderer>();
        trail->SetTime(0.7f);
        // Animate moves the comet about 0.05 per frame (1.35 * 2.2 / 60), more than this minimum,
        // so the trail can grow on each frame.
        trail->SetMinVertexDistance(0.03f);

        auto* sparks = GameObject::Create("Sparks");
        sparks->GetTransform()->SetPosition({0, 1, 0});
        sparks->GetTransform()->SetRotation(Quaternion::Euler(-90, 0, 0));
        auto* ps = sparks->AddComponent<ParticleSystem>();
        // At 60 a second and a lifetime of 2 seconds, the count settles near 120 particles.
        ps->Emission().rateOverTime = 60;
        ps->Main().startLifetime = 2.0f;
        ps->Main().startSpeed = 1.0f;
        ps->Main().startSize = 0.15f;

        auto* text = GameObject::Create("Text");
        text->GetTransform()->SetPosition({0, 2.4f, 0});
        auto* t = text->AddComponent<TextMesh>();
        t->SetText("Hello, pet!");
        t->SetFontSize(64);
        t->SetCharacterSize(0.05f);
        t->SetAnchor(TextAnchor::MiddleCenter);
    }

    void Animate(int frame) {
        // The pose depends on the frame number, not on a clock, so each run shows the same motion
        // however fast it goes.
        const float t = frame / 60.0f;
        // Shifts the sine from -1..1 to a weight of 0..100; frame 0 gives 50.
        body->SetBlendShapeWeight(0, (std::sin(t * 2.2f) * 0.5f + 0.5f) * 100.0f);
        body->GetTransform()->SetRotation(Quaternion::Euler(0, std::sin(t) * 35.0f, 0));
        comet->SetPosition({std::cos(t * 2.2f) * 1.35f, 0.1f, std::sin(t * 2.2f) * 1.35f});
    }
};

void RunDemoFrames(benchmark::State& state, bool offscreen) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // graphics start.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    testing::TestApp app;
    auto& g = app.app().Extension<Graphics>();
    if (offscreen) {
        std::string error;
        if (!g.UseOffscreen(540, 960, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    DemoScene scene;
    int frame = 0;
    for (; frame < 90; ++frame) {  // the trail and the particles fill up
        scene.Animate(frame);
        app.Frame();
    }
    // The frame number carries on from the warm-up, so the motion doesn't jump when timing begins.
    for (auto _ : state) {
        scene.Animate(frame++);
        app.Frame();
        // Waits for the submitted drawing, so that its cost lands in this iteration rather than a
        // later one.
        g.Backend().Finish();
    }
    // Taken from the last frame alone, not an average.
    state.counters["draws"] = g.LastFrameStats().drawCalls;
}

void BM_DemoFrameOffscreen(benchmark::State& state) {
    RunDemoFrames(state, true);
}
void BM_DemoFrameHeadless(benchmark::State& state) {
    RunDemoFrames(state, false);
}
BENCHMARK(BM_DemoFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
