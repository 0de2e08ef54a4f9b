/*
 * Builds a small 3D scene entirely in code: meshes, textures and the body's blend shape are
 * computed while building, so no model or image file is named here. The builder creates the camera
 * and light first, then the ground, pet, heart, comet, sparkles and caption. After that two
 * components move things each frame, one swaying and squashing the body, the other flying the
 * comet that drags the trail. Both work out their pose from the time since start instead of adding
 * up steps, so the motion doesn't depend on the frame rate.
 */
#include "app/demos/RenderDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"

namespace app {
namespace {

using namespace engine;

// Sways the body and lets it breathe through its blend shape.
class Breathe : public Component {
public:
    // Not owned; the builder sets it right after adding the component. While it is null the object
    // still sways but doesn't breathe.
    SkinnedMeshRenderer* body = nullptr;
    void Update() override {
        const float t = static_cast<float>(Time::TimeSinceStart());
        // Turns up to 35 degrees either way, one full sway taking about 7 seconds.
        GetTransform()->SetLocalRotation(Quaternion::Euler(0, std::sin(t * 0.9f) * 35.0f, 0));
        // Maps the sine from -1..1 to a weight of 0..100, where 100 is the full "Squash" frame. It
        // starts at 50, and one breath takes about 2.9 seconds.
        if (body) body->SetBlendShapeWeight(0, (std::sin(t * 2.2f) * 0.5f + 0.5f) * 100.0f);
    }
};

// Circles the origin, bobbing, so its trail draws a ribbon round the pet.
class Orbit : public Component {
public:
    float radius = 1.35f;
    float speed = 2.2f;  // radians per second
    float phase = 3.0f;  // puts it in front of the pet a second in, when screenshots are usually taken
    void Update() override {
        // One round takes about 2.9 seconds. The height swings twice per round, between -0.15 and
        // 0.35, and the radius of 1.35 stays outside the body, which widens to 1.12 at most.
        const float a = static_cast<float>(Time::TimeSinceStart()) * speed + phase;
        GetTransform()->SetPosition(
            {std::cos(a) * radius, 0.1f + std::sin(a * 2.0f) * 0.25f, std::sin(a) * radius});
    }
};

std::shared_ptr<Mesh> BodyMesh() {
    auto mesh = MeshGenerator::Icosphere(1.0f, 4);
    mesh->SetName("PetBody");
    // One entry per vertex, in the mesh's own order, since the blend shape matches deltas to
    // vertices by index. On the unit sphere the full squash lowers the top from 1 to 0.84, raises
    // the bottom from -1 to -0.90 and widens the sides to 1.12.
    std::vector<Vector3> deltas, normals;
    for (const auto& v : mesh->GetVertices()) {
        // Squash: lower and wider, the bottom flattening more than the top.
        deltas.push_back({v.x * 0.12f, -v.y * 0.16f - (v.y < 0 ? v.y * v.y * 0.06f : 0.0f), v.z * 0.12f});
        normals.push_back({0, -v.y * 0.1f, 0});
    }
    // This is the mesh's first blend shape, hence the index 0 that Breathe sets.
    mesh->AddBlendShapeFrame("Squash", 100, std::move(deltas), std::move(normals));
    return mesh;
}

// Draws a white heart whose shape is held in alpha alone, so the sprite renderer's colour decides
// how it looks.
std::shared_ptr<Texture2D> HeartTexture() {
    constexpr int n = 128;
    constexpr float scale = 2.6f / n;  // heart units per pixel
    // Negative inside the heart, zero on its outline, positive outside.
    auto heart = [](float u, float v) { return std::pow(u * u + v * v - 1.0f, 3.0f) - u * u * v * v * v; };
    auto tex = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres. The vertical shift is 1.2, not 1.3, because the curve reaches
            // from -1 to a little over 1.2 and would otherwise sit too high.
            const float u = (x + 0.5f) * scale - 1.3f, v = (y + 0.5f) * scale - 1.2f;
            // The implicit value over its gradient approximates the distance to the outline, which
            // gives an even one-pixel soft edge all round.
            const float f = heart(u, v), e = scale * 0.5f;
            const float gx = (heart(u + e, v) - heart(u - e, v)) / (2 * e);
            const float gy = (heart(u, v + e) - heart(u, v - e)) / (2 * e);
            // Dividing by the scale turns heart units into pixels. The lower bound on the gradient
            // prevents a division by zero where the slope vanishes, as at the notch on top.
            const float distance = f / std::max(std::sqrt(gx * gx + gy * gy), 1e-4f) / scale;
            // A pixel on the outline gets alpha 0.5; half a pixel further in it is 1, and half a
            // pixel further out it is 0.
            tex->SetPixel(x, y, Color(1, 1, 1, Mathf::Clamp01(0.5f - distance)));
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> ShadowTexture() {
    constexpr int n = 64;
    auto tex = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Runs from -1 to 1 across the texture, so the distance is 0 in the centre and 1 at
            // the middle of an edge. Alpha falls from 0.45 to 0 over that way, being 0.225
            // halfway, while the colour stays constant.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            tex->SetPixel(
                x, y,
                Color(0.25f, 0.15f, 0.3f, 0.45f * Mathf::SmoothStep(1, 0, std::sqrt(dx * dx + dy * dy))));
        }
    tex->Apply();
    return tex;
}

// Returns the renderer so that callers can go on to its transform. Materials are shared, as with
// the two eyes, so changing one changes all its users.
MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

}  // namespace

void BuildRenderDemo() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 1.0f, -8.0f});
    camGo->GetTransform()->LookAt({0, 0.55f, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetFieldOfView(40);
    cam->SetBackgroundColor(Color(0.96f, 0.91f, 0.85f));

    auto* lightGo = GameObject::Create("Sun");
    lightGo->GetTransform()->SetRotation(Quaternion::LookRotation(Vector3(0.55f, -0.6f, 0.6f)));
    auto* light = lightGo->AddComponent<Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    RenderSettings::SetAmbientLight(Color(0.4f, 0.36f, 0.4f));

    auto ground = std::make_shared<Material>("Lit");
    ground->SetColor(Color(1.0f, 0.93f, 0.87f));
    ground->SetFloat("_Gloss", 0.0f);
    // The ground lies 0.02 below the shadow quad, which keeps the two surfaces from flickering
    // through each other.
    AddMesh(GameObject::Create("Ground"), MeshGenerator::Plane(60, 60, 4), ground)
        ->GetTransform()
        ->SetPosition({0, -1.02f, 0});
    auto shadow = std::make_shared<Material>("Unlit/Transparent");
    shadow->SetMainTexture(ShadowTexture());
    // Kept apart from the pet's hierarchy so that the body's sway doesn't turn it.
    auto* blob =
        AddMesh(GameObject::Create("Shadow"), MeshGenerator::Quad(2.6f, 2.6f), shadow)->GetTransform();
    blob->SetPosition({0, -1.0f, 0});
    blob->SetRotation(Quaternion::Euler(90, 0, 0));  // lying on the ground, facing up

    auto* pet = GameObject::Create("Pet");
    // The eyes become children of the body, so the sway set on the body carries them along.
    auto* bodyGo = GameObject::Create("Body", pet->GetTransform());
    auto* body = bodyGo->AddComponent<SkinnedMeshRenderer>();
    body->SetSharedMesh(BodyMesh());
    auto skin = std::make_shared<Material>("Toon/Lit");
    skin->SetColor(Color(0.55f, 0.78f, 0.98f));
    skin->SetFloat("_RampThreshold", 0.45f);
    skin->SetFloat("_RampSmoothing", 0.55f);
    skin->SetColor("_SColor", Color(0.5f, 0.45f, 0.72f));
    skin->SetColor("_RimColor", Color(1.0f, 0.95f, 1.0f));
    skin->SetFloat("_RimIntensity", 0.45f);
    skin->SetFloat("_RimPower", 2.5f);
    skin->SetFloat("_Gloss", 0.45f);
    body->SetSharedMaterial(skin);
    auto eyes = std::make_shared<Material>("Unlit/Color");
    eyes->SetColor(Color(0.15f, 0.12f, 0.2f));
    for (float side : {-1.0f, 1.0f}) {
        auto* eye = GameObject::Create("Eye", bodyGo->GetTransform());
        // Out far enough to stay in front of the surface when the body breathes out.
        eye->GetTransform()->SetLocalPosition(Vector3(side * 0.32f, 0.22f, -1.0f));
        // The sphere's radius is 0.5, so the scale is the eye's full size. Its front reaches z =
        // -1.07, while the fully squashed body comes to about -1.03 there.
        eye->GetTransform()->SetLocalScale({0.16f, 0.22f, 0.14f});
        AddMesh(eye, MeshGenerator::Sphere(0.5f, 16, 8), eyes);
    }
    bodyGo->AddComponent<Breathe>()->body = body;

    auto* heartGo = GameObject::Create("Heart");
    heartGo->GetTransform()->SetPosition({1.05f, 1.55f, 0.2f});
    heartGo->GetTransform()->SetRotation(Quaternion::Euler(0, 0, -12));
    auto* heart = heartGo->AddComponent<SpriteRenderer>();
    heart->SetSprite(Sprite::Create(HeartTexture(), 192.0f));
    heart->SetColor(Color(1.0f, 0.45f, 0.6f));

    auto* comet = GameObject::Create("Comet");
    comet->AddComponent<Orbit>();
    auto* trail = comet->AddComponent<TrailRenderer>();
    // At the comet's 2.2 radians per second, 0.7 seconds leaves a ribbon about a quarter of the
    // circle long. Width and alpha both run to zero, so its tail has no hard end.
    trail->SetTime(0.7f);
    trail->SetMinVertexDistance(0.03f);
    trail->SetWidth(0.14f, 0.0f);
    trail->SetColors(Color(1.0f, 0.5f, 0.7f, 1.0f), Color(1.0f, 0.85f, 0.4f, 0.0f));

    auto* sparklesGo = GameObject::Create("Sparkles");
    sparklesGo->GetTransform()->SetPosition({0, 1.05f, 0});
    sparklesGo->GetTransform()->SetRotation(Quaternion::Euler(-90, 0, 0));  // cone opens upwards
    auto* sparkles = sparklesGo->AddComponent<ParticleSystem>();
    // A reference, so the settings below change the system itself.
    auto& main = sparkles->Main();
    main.startLifetime = MinMaxCurve(1.0f, 1.8f);
    main.startSpeed = MinMaxCurve(0.5f, 1.1f);
    main.startSize = MinMaxCurve(0.08f, 0.2f);
    main.startColor = MinMaxGradient(Color(1.0f, 0.75f, 0.2f), Color(1.0f, 0.55f, 0.75f));
    main.gravityModifier = 0.08f;
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    // With lifetimes of 1.0 to 1.8 seconds, this rate keeps about 34 sparkles alive. The burst at
    // time 0 saves the scene from starting empty.
    sparkles->Emission().rateOverTime = 24;
    sparkles->Emission().bursts = {{0.0f, 12, 1, 0.01f}};
    sparkles->Shape().radius = 0.35f;
    sparkles->Shape().angle = 35;
    sparkles->ColorOverLifetime().enabled = true;
    sparkles->SizeOverLifetime().enabled = true;
    sparkles->SizeOverLifetime().start = 1.0f;
    sparkles->SizeOverLifetime().end = 0.3f;

    auto* captionGo = GameObject::Create("Caption");
    captionGo->GetTransform()->SetPosition({0, 2.45f, 0});
    auto* caption = captionGo->AddComponent<TextMesh>();
    caption->SetText("Hello, pet! \xF0\x9F\x8D\x8E");
    caption->SetFontSize(64);
    caption->SetCharacterSize(0.055f);
    caption->SetAnchor(TextAnchor::MiddleCenter);
    caption->SetColor(Color(0.36f, 0.25f, 0.45f));
}

}  // namespace app
