/*
 * Builds the whole stair scene in code. BuildDuzevIdaravScene loads the art file, creates camera,
 * light, stairs, dead zone, ball and display, and collects them with a set of templates in one
 * values struct that DuzevIdaravInstaller puts into the container. Templates are closures that
 * build an object when called, so they capture what they need by value. Objects that change colour
 * together share a material, and those that must differ get their own. The scene is registered by
 * name during static initialisation, so nothing here runs until the registry calls the builder.
 */
#include "minigames/stair/DuzevIdaravScene.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "minigames/stair/BallController.h"
#include "minigames/stair/DuzevIdaravInstaller.h"
#include "minigames/stair/DuzevIdaravPresentation.h"
#include "minigames/stair/World.h"
#include "ui/effects/EffectShaders.h"
#include "ui/effects/FogFilter.h"
#include "ui/effects/SpeedLineFilter.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"
#include "ui/minigames/stair/DuzevIdaravUI.h"

namespace Game::MiniGames::DuzevIdarav {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Game::Mechanics::DuzevIdarav::World::Barrier;
using Game::Mechanics::DuzevIdarav::World::DeadCollider;
using Game::Mechanics::DuzevIdarav::World::DinamicStair;
using Game::Mechanics::DuzevIdarav::World::FloatingText;
using Game::Mechanics::DuzevIdarav::World::Stair;
using Game::Mechanics::DuzevIdarav::World::Star;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr const char* kBallShader = "Stair/Ball";
constexpr float kBarrierTop = 0.9f;  // tall enough to be met a physics step before the stair top
// A little above the star's tip: the mesh is centred at 0.22 with an outer radius of 0.2, so it
// ends at 0.42.
constexpr float kStarTop = 0.45f;
// Gives a trigger 0.34 wide, the side of the crate and the base diameter of the cone; the can is
// slightly narrower at 0.28.
constexpr float kBarrierHalfWidth = 0.17f;

// Takes three or four numbers: [0.2, 0.4, 0.6] becomes an opaque colour with alpha 1. A shorter
// array makes at() throw a json exception, which Load reports with the file's path.
Color Rgb(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
            j.size() > 3 ? j.at(3).get<float>() : 1};
}
Vector3 Vec(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    // The asset catalog is an extension of the app, so without a running app there is no root to
    // read from.
    if (!app) throw std::logic_error("the stair game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

// The pet's toon look, coloured through "_BaseColor" so the ball takes the body colour.
void EnsureBallShader() {
    // The scene can be built more than once in a run, and the shader needs registering just the
    // first time.
    if (engine::Shader::Find(kBallShader)) return;
    auto toon = engine::Shader::Find("Toon/Lit");
    if (!toon) return;
    engine::ShaderDesc desc = toon->Desc();
    desc.name = kBallShader;
    // The define makes the toon source read _BaseColor wherever it says _Color, so the copy needs
    // no shader code of its own.
    desc.defines.push_back("_Color _BaseColor");
    desc.defaults.SetColor("_BaseColor", Color::White());
    engine::Shader::Register(desc);
}

// Each call makes a new material. Called inside a template's builder it gives every copy its own
// colour; called once outside, as for the stairs, it gives one colour to change for all.
std::shared_ptr<engine::Material> Lit(Color color) {
    auto material = std::make_shared<engine::Material>("Lit");
    material->SetColor("_Color", color);
    return material;
}

GameObject* MeshObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Size and centre are in the object's own space, so scaling the object scales its trigger too.
engine::BoxCollider* Trigger(GameObject* go, Vector3 size, Vector3 center) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(true);
    return box;
}

// A cone or pyramid standing on its base: `segments` sides, from radius r0 at the bottom to r1 at the top.
std::shared_ptr<engine::Mesh> Frustum(float r0, float r1, float height, int segments) {
    std::vector<Vector3> v;
    std::vector<int> tris;
    // Each segment adds ten vertices of its own, four for the side and six for the two caps, so
    // neighbouring faces share none and the edges stay hard. Fourteen segments give 140 vertices
    // and 56 triangles.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * Pi * static_cast<float>(i) / segments,
                    a1 = 2 * Pi * static_cast<float>(i + 1) / segments;
        const Vector3 b0{std::cos(a0) * r0, 0, std::sin(a0) * r0},
            b1{std::cos(a1) * r0, 0, std::sin(a1) * r0};
        const Vector3 t0{std::cos(a0) * r1, height, std::sin(a0) * r1},
            t1{std::cos(a1) * r1, height, std::sin(a1) * r1};
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {b0, b1, t1, t0});
        // The order of the corners makes the side face outward; swapping two of them would turn it
        // inside out. With r1 = 0 the second triangle shrinks to nothing and the side ends in a
        // point.
        tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        const int cap = static_cast<int>(v.size());
        v.insert(v.end(), {Vector3{0, 0, 0}, b0, b1, Vector3{0, height, 0}, t0, t1});
        // The two caps wind in opposite directions so that the bottom one faces down and the top
        // one up.
        tris.insert(tris.end(), {cap, cap + 1, cap + 2, cap + 3, cap + 5, cap + 4});
    }
    auto mesh = std::make_shared<engine::Mesh>("Frustum");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    return mesh;
}

// Both kinds of stair come from here and differ in name and component. The material is shared by
// every copy, so a colour tween on it recolours the whole flight, including stairs built later.
engine::Prefab StairPrefab(const DuzevIdaravArt& art, std::shared_ptr<engine::Material> material,
                           bool swaying) {
    // The art is captured by value because the template is called after BuildDuzevIdaravScene and
    // its local art are gone.
    return {swaying ? "DinamicStair" : "Stair", [art, material, swaying](engine::Transform* parent) {
                GameObject* go = MeshObject(swaying ? "DinamicStair" : "Stair", parent,
                                            engine::MeshGenerator::Box(art.stairSize), material);
                Trigger(go, art.stairSize, {});
                if (swaying) {
                    auto* stair = go->AddComponent<DinamicStair>();
                    stair->Setup("dynamic");
                    stair->SetupSway(art.swayDirection, art.swayDelta, art.swayTime);
                } else {
                    go->AddComponent<Stair>()->Setup("static");
                }
                return go;
            }};
}

engine::Prefab StarPrefab(const DuzevIdaravArt& art) {
    return {"Star", [art](engine::Transform* parent) {
                GameObject* go = GameObject::Create("Star", parent);
                // Centring at half the height puts the bottom of the trigger at the object's
                // origin, so the star can be placed directly on a stair top.
                Trigger(go, {0.4f, kStarTop, 0.4f}, {0, kStarTop / 2, 0});
                // Mesh and material are made per copy, so recolouring one star's material leaves
                // the others alone.
                MeshObject("StarMesh", go->GetTransform(), StarMesh(0.2f, 0.09f, 0.1f), Lit(art.starColor),
                           {0, 0.22f, 0});
                go->AddComponent<Star>()->Setup(art.starColor, art.starTouched);
                return go;
            }};
}

std::vector<std::pair<std::string, engine::Prefab>> JunkPrefabs(const DuzevIdaravArt& art) {
    std::vector<std::pair<std::string, engine::Prefab>> out;
    // One template for each entry of the art's junk list. The id picks the shape as well as the
    // name, and the colour comes from the file.
    for (const auto& [id, color] : art.junk) {
        engine::Prefab prefab{
            id, [id, color](engine::Transform* parent) {
                GameObject* go = GameObject::Create(id, parent);
                // All junk shares this trigger whatever its shape. It is taller than the meshes,
                // 0.9 against 0.34 for the crate, so contact comes before the ball reaches the
                // visible top.
                Trigger(go, {2 * kBarrierHalfWidth, kBarrierTop, 2 * kBarrierHalfWidth},
                        {0, kBarrierTop / 2, 0});
                auto look = Lit(color);
                if (id == "can") {
                    MeshObject("Can", go->GetTransform(), engine::MeshGenerator::Cylinder(0.14f, 0.42f, 16),
                               look, {0, 0.21f, 0});
                } else if (id == "crate") {
                    MeshObject("Crate", go->GetTransform(), engine::MeshGenerator::Box({0.34f, 0.34f, 0.34f}),
                               look, {0, 0.17f, 0});
                } else if (id == "cone") {
                    MeshObject("Cone", go->GetTransform(), Frustum(0.17f, 0.03f, 0.55f, 14), look);
                } else {
                    // Any id other than can, crate and cone takes this shape, so a new name in the
                    // art file still yields an object.
                    GameObject* tyre =
                        MeshObject("Tyre", go->GetTransform(),
                                   engine::MeshGenerator::Cylinder(0.17f, 0.12f, 18), look, {0, 0.17f, 0});
                    // The cylinder is centred on its origin with its axis upright. Turned by 90
                    // degrees it stands on its rim, and the offset of 0.17, equal to its radius,
                    // sets it on the ground.
                    tyre->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
                }
                go->AddComponent<Barrier>()->Setup(id);
                return go;
            }};
        out.emplace_back(id, std::move(prefab));
    }
    return out;
}

std::vector<std::pair<std::string, engine::Prefab>> SpikePrefabs(std::shared_ptr<engine::Material> material) {
    std::vector<std::pair<std::string, engine::Prefab>> out;
    for (int i = 0; i < 4; ++i) {
        const std::string id = "spike" + std::to_string(i + 1);
        // Gives 0.9, 1.15, 1.4 and 1.65. The mesh multiplies this by 1.6, so the first spike is
        // 1.44 tall and the last 2.64 before scaling, while the trigger is the same for all four.
        const float height = 0.9f + 0.25f * static_cast<float>(i);
        out.emplace_back(id,
                         engine::Prefab{id, [id, height, material](engine::Transform* parent) {
                                            GameObject* go = GameObject::Create(id, parent);
                                            // At half size on the stair, as tall as the junk.
                                            Trigger(go, {0.6f, 2 * kBarrierTop, 0.6f}, {0, kBarrierTop, 0});
                                            // Four sides and a top radius of 0 make a pyramid.
                                            MeshObject("Spike", go->GetTransform(),
                                                       Frustum(0.32f, 0, height * 1.6f, 4), material);
                                            go->AddComponent<Barrier>()->Setup(id);
                                            return go;
                                        }});
    }
    return out;
}

engine::Prefab FloatingTextPrefab(const DuzevIdaravArt& art) {
    return {"FloatingText", [art](engine::Transform* parent) {
                GameObject* go = GameObject::Create("FloatingText", parent);
                auto* text = go->AddComponent<engine::TextMesh>();
                constexpr int fontSize = 48;
                text->SetFontSize(fontSize);
                // 0.3 / (48 * 0.1) = 0.0625. Dividing by the font size keeps the product of the
                // two constant, so a larger font size sharpens the glyphs without enlarging the
                // text.
                text->SetCharacterSize(0.3f / (static_cast<float>(fontSize) * 0.1f));
                text->SetAnchor(engine::TextAnchor::MiddleCenter);
                text->SetColor(Color::White());
                go->AddComponent<FloatingText>()->Setup(art.comboText);
                return go;
            }};
}

engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("Particles"));
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    // Starting is left to the caller: the death template calls Play as it builds, while the ball's
    // respawn burst waits until it is needed.
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.4f;
    main.startLifetime = 0.6f;
    main.startSpeed = 2.4f;
    main.startSize = 0.14f;
    main.startColor = engine::MinMaxGradient(color, Color(color.r, color.g, color.b, 0.6f));
    // In world space the particles stay where they were emitted, even when the object they hang on
    // moves away.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, everything comes from the single burst of 24.
    system->Emission().rateOverTime = 0;
    system->Emission().bursts = {{0, 24, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 0.2f;
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

engine::Prefab SoundPrefab(const std::filesystem::path& root, const std::string& clip) {
    // Loaded once when the template is made; the copies share the clip, so playing a sound does
    // not touch the disk.
    auto loaded = engine::AudioClip::LoadWav(root / "audio" / (clip + ".wav"));
    if (!loaded) engine::Log::Warning("stair game: {}.wav is missing, that sound is silent", clip);
    return {clip, [loaded, clip](engine::Transform* parent) {
                GameObject* go = GameObject::Create(clip, parent);
                engine::AudioSourceSettings settings;
                settings.clip = loaded;
                // A copy starts by itself when there is a clip. With a missing file it stays off,
                // so the game runs on after the warning.
                settings.playOnAwake = static_cast<bool>(loaded);
                go->AddComponent<engine::AudioSource>(settings);
                return go;
            }};
}

std::shared_ptr<engine::Mesh> BallMesh(float radius) {
    auto mesh = engine::MeshGenerator::Sphere(radius, 24, 14);
    // Holds offsets from the resting shape, one per vertex in mesh order. For radius r the bottom
    // vertex moves by 0 and the top one by -2r * 0.35, so the top drops from r to 0.3r while the
    // sides move out by 30 percent.
    std::vector<Vector3> squash;
    squash.reserve(mesh->GetVertices().size());
    // Landing flattens the ball onto its bottom and widens it.
    for (const Vector3& v : mesh->GetVertices())
        squash.push_back({v.x * 0.3f, -(v.y + radius) * 0.35f, v.z * 0.3f});
    mesh->AddBlendShapeFrame("Squash", 100, std::move(squash));
    return mesh;
}

BallController* AddBall(const DuzevIdaravArt& art, engine::Prefab floatingText, engine::Prefab deadParticle) {
    // Has to precede the material below, which looks the shader up by name.
    EnsureBallShader();
    GameObject* go = GameObject::Create("Ball");
    // Stair tops lie at y = 0. The centre at radius - 0.03 and the collider radius of radius -
    // 0.02 put the collider's lowest point at -0.01 for any radius, so the resting ball just
    // reaches into the stair's trigger.
    go->GetTransform()->SetPosition({0, art.ballRadius - 0.03f, 0});
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->SetRadius(art.ballRadius - 0.02f);
    collider->SetIsTrigger(true);
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Physics neither pulls nor pushes the ball, so its position is set by code; the body is there
    // for the trigger contacts.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // The look is a child, so deforming or scaling it leaves the collider on the root unchanged.
    GameObject* look = GameObject::Create("BallMesh", go->GetTransform());
    auto* renderer = look->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(BallMesh(art.ballRadius));
    auto material = std::make_shared<engine::Material>(kBallShader);
    material->SetColor("_BaseColor", art.ballColor);
    renderer->SetSharedMaterial(material);
    go->AddComponent<TumboMaterialColorChanger>()->Setup(material);
    BallController::Looks looks;
    // The slopes 4, 0 and -4 make this the parabola 4t(1 - t), the path of a thrown ball: 0.75 at
    // a quarter of the loop, 1 at the middle and 0 on landing.
    looks.jumpCurve = engine::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    // Both by the height reached: squashed on the stair, stretched while it flies fast, round at the top.
    looks.animationShapeCurve = engine::AnimationCurve({{0, 1, -6, -6}, {0.2f, 0, 0, 0}, {1, 0, 0, 0}});
    looks.deformScaleYCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.35f, 0.1f, 0, 0}, {1, 0, 0, 0}});
    looks.height = art.ballHeight;
    looks.minXPos = art.ballMinX;
    looks.maxXPos = art.ballMaxX;
    looks.floatingTextTemplate = std::move(floatingText);
    looks.deadParticle = std::move(deadParticle);
    // Built now as a child that travels with the ball, unlike the death burst, which is a
    // template.
    looks.respawnParticle = Burst("RespawnBurst", go->GetTransform(), Color(1, 1, 1, 1));
    auto* ball = go->AddComponent<BallController>();
    ball->Setup(std::move(looks));
    return ball;
}

// Plain pointers to parts of the canvas, which the scene owns; they carry the parts from
// AddDisplay to the installer values.
struct Display {
    engine::Text* score = nullptr;
    engine::RectTransform* hand = nullptr;
    UI::MiniGames::Stair::DuzevIdaravCounterEffect* counter = nullptr;
};

Display AddDisplay() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("StairDisplay", 5, Metrics::ReferenceResolution,
                                                             Metrics::ReferenceMatch);
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    // Insets the top side alone. Score and quit button hang on this rect to clear a notch, while
    // the start hint hangs on the canvas itself and is placed from the bottom.
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});
    Display out;
    out.score = KitBuilders::Label("Score", safe->GetTransform(), "0", 150, Palette::Surface);
    KitBuilders::Place(out.score->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -330},
                       {600, 200});
    // Fetched before the counter effect is set up, which needs the ordinary look to return to when
    // a combo ends.
    auto defaultFont = out.score->GetMaterial();
    out.counter = out.score->GetGameObject()->AddComponent<UI::MiniGames::Stair::DuzevIdaravCounterEffect>();
    out.counter->Setup(defaultFont, UI::MiniGames::Stair::DuzevIdaravCounterEffect::MakeComboMaterial());

    engine::Button* quit =
        KitBuilders::EmojiIconButton("QuitButton", safe->GetTransform(), U'\u2716', Palette::Surface);
    // The button is placed by its centre, so margin plus half its width leaves exactly the margin
    // to its left.
    KitBuilders::Place(quit->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {Metrics::Margin + Metrics::IconButton / 2, -330},
                       {Metrics::IconButton, Metrics::IconButton});

    engine::RectTransform* hint = engine::RectTransform::Create("StartHint", canvas->GetTransform());
    KitBuilders::Place(hint, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 520}, {200, 200});
    engine::Image* hand = KitBuilders::EmojiImage("Hand", hint->GetTransform(), U'\U0001F446', 200);
    // The hand and its parent go separate ways: this rect goes to the installer, while the whole
    // hint object goes to DuzevIdaravUI.
    out.hand = hand->GetRectTransform();
    out.hand->SetAnchoredPosition({100, 0});

    auto* ui = canvas->GetGameObject()->AddComponent<UI::MiniGames::Stair::DuzevIdaravUI>();
    ui->Setup(quit, hint->GetGameObject());
    return out;
}

}  // namespace

// Sections missing from the file keep the struct's defaults, except the palette, which is
// required. Inside a section, keys read with value() are optional and those read with at() are
// not, so a camera section without a position fails the load.
DuzevIdaravArt DuzevIdaravArt::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("stair game: cannot read " + path.string());
    DuzevIdaravArt art;
    try {
        const auto j = nlohmann::json::parse(in);
        if (j.contains("background")) art.background = Rgb(j.at("background"));
        if (const auto c = j.find("camera"); c != j.end()) {
            art.cameraAt = Vec(c->at("position"));
            art.cameraPitch = c->value("pitch", art.cameraPitch);
            art.fieldOfView = c->value("fieldOfView", art.fieldOfView);
            art.cameraMinX = c->value("minX", art.cameraMinX);
            art.cameraMaxX = c->value("maxX", art.cameraMaxX);
        }
        if (const auto f = j.find("fog"); f != j.end()) {
            art.fogStart = f->value("start", art.fogStart);
            art.fogEnd = f->value("end", art.fogEnd);
        }
        if (const auto s = j.find("stairs"); s != j.end()) {
            // Raises smaller counts to 2, so 0 or a negative number in the file still builds a
            // flight.
            art.stairCount = std::max(2, s->value("count", art.stairCount));
            art.stairSize = Vec(s->at("size"));
            art.step = Vec(s->at("step"));
        }
        if (const auto b = j.find("ball"); b != j.end()) {
            art.ballRadius = b->value("radius", art.ballRadius);
            art.ballHeight = b->value("height", art.ballHeight);
            art.ballMinX = b->value("minX", art.ballMinX);
            art.ballMaxX = b->value("maxX", art.ballMaxX);
            art.ballColor = Rgb(b->at("color"));
        }
        if (const auto w = j.find("sway"); w != j.end()) {
            art.swayDirection = w->value("directionX", art.swayDirection);
            art.swayDelta = w->value("deltaPos", art.swayDelta);
            art.swayTime = w->value("time", art.swayTime);
        }
        if (const auto s = j.find("star"); s != j.end()) {
            art.starColor = Rgb(s->at("initialColor"));
            art.starTouched = Rgb(s->at("touchedColor"));
        }
        if (j.contains("comboTextColor")) art.comboText = Rgb(j.at("comboTextColor"));
        if (const auto junk = j.find("junk"); junk != j.end()) {
            // A junk section replaces the default list instead of adding to it. An empty one
            // leaves no junk at all.
            art.junk.clear();
            for (const auto& [id, color] : junk->items()) art.junk.emplace_back(id, Rgb(color));
        }
        if (j.contains("peakColor")) art.peakColor = Rgb(j.at("peakColor"));
        // The four colours go in as stair, fog, combo and peak, which must match the field order
        // of ColorData.
        for (const auto& entry : j.at("palette"))
            art.palette.push_back({Rgb(entry.at("stair")), Rgb(entry.at("fog")), Rgb(entry.at("combo")),
                                   Rgb(entry.at("peak"))});
    } catch (const nlohmann::json::exception& e) {
        // Parse errors, wrong types and missing keys all end up here, and the message gains the
        // path so the faulty file can be found.
        throw std::runtime_error("stair game: " + path.string() + ": " + e.what());
    }
    // An empty array passes the loop above without error, but the scene builder calls front() on
    // the palette, which needs at least one entry.
    if (art.palette.empty())
        throw std::runtime_error("stair game: " + path.string() + ": the palette is empty");
    return art;
}

std::shared_ptr<engine::Mesh> StarMesh(float outerRadius, float innerRadius, float depth) {
    std::vector<Vector3> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up. Even ones lie on the outer radius and
        // odd ones on the inner, which makes five arms: point 2 is a tip at 162 degrees.
        const float a = Pi / 2 + Pi * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        outline.push_back({std::cos(a) * r, std::sin(a) * r, 0});
    }
    std::vector<Vector3> v;
    std::vector<int> tris;
    const float front = -depth / 2, back = depth / 2;
    for (float z : {front, back}) {
        const int centre = static_cast<int>(v.size());
        v.push_back({0, 0, z});
        for (const Vector3& p : outline) v.push_back({p.x, p.y, z});
        for (int i = 0; i < 10; ++i) {
            // Skips the centre vertex and wraps round, so point 9 joins point 0 and closes the
            // star.
            const int a = centre + 1 + i, b = centre + 1 + (i + 1) % 10;
            // The two faces look in opposite directions and need opposite winding. The exact
            // comparison works because z is a copy of front, but it needs a depth other than 0 to
            // tell them apart.
            if (z == front)
                tris.insert(tris.end(), {centre, b, a});
            else
                tris.insert(tris.end(), {centre, a, b});
        }
    }
    // The rim repeats the outline points instead of reusing those of the faces, so its normals
    // stay separate and the edge looks sharp. The mesh has 22 + 40 = 62 vertices.
    for (int i = 0; i < 10; ++i) {
        const Vector3 p = outline[static_cast<std::size_t>(i)],
                      q = outline[static_cast<std::size_t>((i + 1) % 10)];
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {Vector3{p.x, p.y, front}, Vector3{q.x, q.y, front}, Vector3{q.x, q.y, back},
                           Vector3{p.x, p.y, back}});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<engine::Mesh>("Star");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    return mesh;
}

void BuildDuzevIdaravScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    // Loading comes before the first object is created, so a bad art file throws without leaving
    // half a scene behind.
    const DuzevIdaravArt art = DuzevIdaravArt::Load(root / DuzevIdaravArt::kAssetPath);
    // Registers the effect shaders that the fog and speed line materials below ask for by name.
    UI::Effects::EffectShaders::EnsureRegistered();

    GameObject* cameraObject = GameObject::Create("StairCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(art.cameraAt);
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(art.cameraPitch, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(art.fieldOfView);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(art.background);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(60);
    auto* fog = cameraObject->AddComponent<UI::Effects::FogFilter>();
    fog->material = std::make_shared<engine::Material>(UI::Effects::EffectShaders::Fog);
    fog->material->SetFloat("_FogStart", art.fogStart);
    fog->material->SetFloat("_FogEnd", art.fogEnd);
    fog->SetColor(art.palette.front().fogColor, 0);
    auto* lines = cameraObject->AddComponent<UI::Effects::SpeedLineFilter>();
    lines->material = std::make_shared<engine::Material>(UI::Effects::EffectShaders::SpeedLines);
    // Off until StairEffectManager switches it on for a combo.
    lines->SetEnabled(false);
    auto* adjuster = cameraObject->AddComponent<DuzevIdaravCameraAdjuster>();
    adjuster->Setup(art.cameraMinX, art.cameraMaxX);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.7f, 0.6f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1, 0.97f, 0.92f, 1));
    light->SetIntensity(1.0f);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.55f, 1));

    // This one instance goes into both stair templates and into the installer values, so a colour
    // change made through the container reaches every stair.
    auto stairMaterial = Lit(art.palette.front().stairColor);
    auto peaksMaterial = Lit(art.peakColor);
    const engine::Prefab stairTemplate = StairPrefab(art, stairMaterial, false);
    const engine::Prefab swayTemplate = StairPrefab(art, stairMaterial, true);

    GameObject* flight = GameObject::Create("Stairs");
    std::vector<engine::Ref<Stair>> placed;
    // Lowered by half the stair's height so that the top face of the front stair lies at y = 0,
    // the level the ball and dead zone are placed against.
    const Vector3 front{0, -art.stairSize.y / 2, 0};
    for (int i = 0; i < art.stairCount; ++i) {
        GameObject* go = stairTemplate.build(flight->GetTransform());
        // The flight runs against the step vector: with a step of (0, 0.3, 1), stair 2 stands 0.6
        // lower and 2 back along z.
        go->GetTransform()->SetPosition(front - art.step * static_cast<float>(i));
        placed.emplace_back(go->GetComponent<Stair>());
    }
    GameObject* startPoint = GameObject::Create("StartPoint");
    // One step past the last stair: with 10 stairs, numbered 0 to 9, it takes the place of number
    // 10.
    startPoint->GetTransform()->SetPosition(front - art.step * static_cast<float>(art.stairCount));

    GameObject* deadZone = GameObject::Create("DeadZone");
    // Spans y from -0.22 to -0.02, just under the resting ball's lowest point of -0.01, so a ball
    // on a stair does not touch it and one that sinks past the stair top does.
    deadZone->GetTransform()->SetPosition({0, -0.12f, 0});
    Trigger(deadZone, {14, 0.2f, 1.2f}, {});
    deadZone->AddComponent<DeadCollider>();

    engine::Prefab deadParticle{"DeadBurst", [color = art.ballColor](engine::Transform* parent) {
                                    engine::ParticleSystem* burst = Burst("DeadBurst", parent, color);
                                    burst->Play();
                                    return burst->GetGameObject();
                                }};
    BallController* ball = AddBall(art, FloatingTextPrefab(art), std::move(deadParticle));
    const Display display = AddDisplay();

    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);

    DuzevIdaravSceneValues values;
    values.stairTemplate = stairTemplate;
    values.dinamicStairTemplate = swayTemplate;
    values.stairsPoolTransform = flight->GetTransform();
    // These stairs are already children of the pool transform and come from the same template, so
    // they match the ones built later.
    values.preInstalledStairs = placed;
    values.peakTemplates = SpikePrefabs(peaksMaterial);
    values.trashTemplates = JunkPrefabs(art);
    values.star = StarPrefab(art);
    values.startPoint = startPoint->GetTransform();
    values.ballController = ball;
    values.score = display.score;
    values.hand = display.hand;
    values.paletteEnvironment = art.palette;
    values.stairMaterial = stairMaterial;
    values.peaksMaterial = peaksMaterial;
    values.backgroundAudioSource = SoundPrefab(root, "stairMusic");
    values.stairAudio = SoundPrefab(root, "stairTouch");
    values.starAudio = SoundPrefab(root, "stairStar");
    values.deadAudio = SoundPrefab(root, "stairDead");
    values.respawnAudio = SoundPrefab(root, "stairRespawn");
    values.starComboAudio = SoundPrefab(root, "stairCombo");
    values.duzevIdaravCounterEffect = display.counter;
    values.speedLineFilter = lines;
    values.fogFilter = fog;
    values.cameraAdjuster = adjuster;
    // Comes last because the installer takes over the finished values; anything created after this
    // line would be missing from them.
    context.container.Install(DuzevIdaravInstaller(std::move(values)));
}

void RegisterDuzevIdaravScene() {
    engine::SceneRegistry::Register(std::string(kSceneName), &BuildDuzevIdaravScene);
}

namespace {
// The flag exists for its initialiser, which runs during static initialisation, so the scene is
// known by name before anything asks for it. The registry therefore has to work that early.
const bool registered = [] {
    RegisterDuzevIdaravScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::DuzevIdarav
