/*
 * Builds the garden scene in code and registers it under its name. BuildGardenScene creates the
 * camera, room, sounds, pots and display, then hands them to GardenInstaller, which is why the
 * installer comes after them. CreatePot assembles one pot from meshes, particles, a timer and
 * icons and passes the parts to its GardenPlantBehaviour. Positions, sizes and colours come
 * largely from GardenArt, while small helpers make the repeated kinds of object. A growth graph
 * that does not load is logged and the scene is still built, but a missing app throws.
 */
#include "minigames/garden/GardenScene.h"

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/bootstrap/scene/GardenGameplayCameraInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "minigames/framework/SceneSounds.h"
#include "minigames/garden/GardenArt.h"
#include "minigames/garden/GardenAudioManager.h"
#include "minigames/garden/GardenGamePlayManager.h"
#include "minigames/garden/GardenInstaller.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenPlantTimer.h"
#include "minigames/garden/GardenUI.h"
#include "minigames/garden/PlantAnimator.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames::Garden {
namespace {

using engine::GameObject;
using engine::Vector3;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Below the root screens (10), so the header and the tab bar stay over the garden's display.
constexpr int kDisplaySortingOrder = 5;
constexpr float kEmojiUnits = 1.28f;  // a 128-pixel emoji sprite's height in world units
// The vertical offset from the top of the safe area, shared by the home button, the energy bar and
// the energy offer so that they sit on one line.
constexpr float kDisplayTop = -300;
// The order matters: a clip's place here is its index in the array given to GardenAudioManager.
constexpr const char* kClips[] = {"gardenDig", "gardenCut", "gardenFertilize", "gardenTap",
                                  "gardenGrow", "gardenPoof", "gardenNoAction"};
constexpr const char* kBackgroundClip = "gardenBackground";

// Creates an object under the parent and places it in the parent's space, so the parts of a pot
// move along with the pot.
GameObject* Child(const char* name, engine::Transform* parent, Vector3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// Returns the renderer instead of the object, because callers need it for the pot's look and can
// still reach the object through it.
engine::MeshRenderer* MeshObject(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material, Vector3 local = {}) {
    GameObject* go = Child(name, parent, local);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Makes one of two effects. A looping one is a slow cloud that drifts upward on slightly negative
// gravity; the other is a single fast burst that gravity pulls back down.
engine::ParticleSystem* Particles(const char* name, engine::Transform* parent, Vector3 local,
                                  const std::shared_ptr<engine::Material>& material, engine::Color color, bool loop) {
    GameObject* go = Child(name, parent, local);
    // Tips the emitter so that its forward axis points up and the burst leaves the soil upward.
    go->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = false;
    main.loop = loop;
    main.duration = loop ? 1.0f : 0.4f;
    main.startLifetime = loop ? 1.2f : 0.6f;
    main.startSpeed = loop ? 0.6f : 2.2f;
    main.startSize = loop ? 0.16f : 0.24f;
    // The two ends of the range share a colour and differ only in opacity, from full down to 0.7.
    main.startColor = engine::MinMaxGradient(color, engine::Color(color.r, color.g, color.b, 0.7f));
    main.gravityModifier = loop ? -0.02f : 0.25f;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto& emission = system->Emission();
    // At 8 particles a second living 1.2 seconds, a looping effect keeps about ten in the air. The
    // burst has no steady rate and throws its 18 particles at time zero.
    emission.rateOverTime = loop ? 8.0f : 0.0f;
    if (!loop) emission.bursts = {{0, 18, 1, 0.01f}};
    auto& shape = system->Shape();
    shape.shapeType = loop ? engine::ParticleSystemShapeType::Sphere : engine::ParticleSystemShapeType::Cone;
    shape.radius = loop ? 0.6f : 0.35f;
    shape.angle = 45;
    system->ColorOverLifetime().enabled = true;
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1;
    system->SizeOverLifetime().end = 0.3f;
    // Awake started it before playOnAwake could be turned off.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

engine::SpriteRenderer* Icon(const char* name, engine::Transform* parent, Vector3 local, char32_t emoji, float size) {
    GameObject* go = Child(name, parent, local);
    // The size is the height wanted in world units: 0.64 gives a scale of 0.64 / 1.28 = 0.5.
    const float scale = size / kEmojiUnits;
    go->GetTransform()->SetLocalScale({scale, scale, scale});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::UiSprites::Emoji(emoji, 128));
    return sprite;
}

std::shared_ptr<const engine::AnimatorController> GrowGraph(const std::filesystem::path& root) {
    const auto path = root / kGardenAnimatorPath;
    std::string error;
    auto graph = engine::AnimatorController::SharedFromFile(path.string(), &error);
    // A failed load is only logged. The caller then leaves the animator without a controller, and
    // the pot is still built.
    if (!graph) engine::Log::Error("garden: the plants do not grow visibly: {}: {}", path.string(), error);
    return graph;
}

std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    // Without an app there is no asset root for the art and sounds, so building stops here with an
    // exception.
    if (!app) throw std::logic_error("the garden needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

engine::AudioSource* Sound(GameObject* owner, const std::filesystem::path& root, const char* clip, bool loop) {
    return SceneSound(owner, root, clip, loop, "garden");
}

GardenAudioManager* AddAudio(const std::filesystem::path& root) {
    GameObject* go = GameObject::Create("GardenAudio");
    // The loop below runs to this array's size while reading kClips, so the 7 has to match the
    // number of names there; a shorter list would be read past its end.
    std::array<engine::AudioSource*, 7> clips{};
    for (std::size_t i = 0; i < clips.size(); ++i) clips[i] = Sound(go, root, kClips[i], false);
    engine::AudioSource* background = Sound(go, root, kBackgroundClip, true);
    auto* audio = go->AddComponent<GardenAudioManager>();
    audio->Setup(clips, background);
    return audio;
}

engine::Camera* AddCamera(engine::SceneBuildContext& context, const GardenArt& art) {
    const auto& t = art.Values();
    GameObject* go = GameObject::Create("GardenCamera");
    // The tag marks this as the main camera, which BillboardingTimer looks up to turn the
    // countdowns.
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition(t.cameraAt);
    go->GetTransform()->SetRotation(engine::Quaternion::Euler(t.cameraPitch, 0, 0));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(t.cameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(t.background);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(60);
    // The adjuster gets the same size as the camera, so both start from one value.
    go->AddComponent<::Services::Screen::CameraAdjuster>(t.cameraSize);
    context.container.Install(*go->AddComponent<::Services::Bootstrap::GardenGameplayCameraInstaller>());
    return camera;
}

void AddRoom(const GardenArt& art) {
    const auto& t = art.Values();
    GameObject* sun = GameObject::Create("Sun");
    // The light falls downward and into the scene, so the faces turned to the viewer are lit.
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -0.55f, 0.78f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color(1.0f, 0.97f, 0.9f));
    light->SetIntensity(0.95f);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.45f, 0.44f, 0.42f));
    auto unlit = std::make_shared<engine::Material>("VertexColor");
    GameObject* room = GameObject::Create("Room");
    // The wall stands well behind the shelves and uses the unlit material, so the sun does not
    // shade it. The shelves share the lit material of the pots.
    MeshObject("Wall", room->GetTransform(), art.WallMesh(40, 40), unlit, {0, 0, 3});
    auto lit = art.AliveMaterial();
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        MeshObject("Shelf", room->GetTransform(), art.ShelfMesh(), lit, {0, t.rows[i], 0.1f});
}

// Builds the home button, the energy bar and the video offer. The GardenUI is returned and the
// home button comes back through the reference, since the installer needs both.
GardenUI* AddDisplay(engine::Button*& leave) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("GardenDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});

    leave = KitBuilders::EmojiIconButton("HomeButton", safe->GetTransform(), U'\U0001F3E0', Palette::Surface);
    // Anchored to the top left corner by its centre, so the x offset of a margin plus half a
    // button leaves exactly one margin at the edge.
    KitBuilders::Place(leave->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {Metrics::Margin + Metrics::IconButton / 2, kDisplayTop}, {Metrics::IconButton, Metrics::IconButton});

    const engine::Vector2 panelSize{700, 140};
    // Half a button plus half a gap to the right of the middle is the centre of the width left
    // beside the home button when both screen margins are equal.
    const engine::Vector2 panelAt{Metrics::IconButton / 2 + Metrics::Gap / 2, kDisplayTop};
    engine::Image* panel = KitBuilders::Card("EnergyBar", safe->GetTransform(), panelSize, Palette::Surface);
    KitBuilders::Place(panel->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, panelAt, panelSize);
    engine::Image* bolt = KitBuilders::EmojiImage("Bolt", panel->GetTransform(), U'\u26A1', 84);
    KitBuilders::Place(bolt->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {84, 84});
    engine::Image* fill = KitBuilders::PillBar("Energy", panel->GetTransform(), {380, Metrics::BarHeight + 8},
                                               Palette::NeedEnergy);
    // PillBar returns the fill, not the track around it. The parent is placed here, because moving
    // the fill would shift it inside its track.
    KitBuilders::Place(fill->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::RectTransform>(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {130, 0},
                       {380, Metrics::BarHeight + 8});
    engine::Text* counter = KitBuilders::Label("Count", panel->GetTransform(), "20/20", Metrics::HeadingSize,
                                               Palette::Ink, engine::TextAnchor::MiddleRight);
    KitBuilders::Place(counter->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-36, 0}, {160, 80});

    engine::Button* takeIt = KitBuilders::PrimaryButton("TakeItButton", safe->GetTransform(), "+5 energy");
    KitBuilders::Place(takeIt->GetComponent<engine::RectTransform>(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, panelAt,
                       {520, Metrics::ButtonHeight});
    engine::Image* tv = KitBuilders::EmojiImage("Video", takeIt->GetTransform(), U'\U0001F4FA', 72);
    KitBuilders::Place(tv->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {72, 72});
    // The offer occupies the same spot as the energy bar, so it starts hidden; GardenUI receives
    // both.
    takeIt->GetGameObject()->SetActive(false);

    auto* ui = canvas->GetGameObject()->AddComponent<GardenUI>();
    ui->Setup({takeIt, counter, fill, panel->GetGameObject()});
    return ui;
}

}  // namespace

// Builds one pot under the parent. The index sets its name, its position and its plant id, so
// index 3 gives "Pot3" and "pot_3". The behaviour comes last because its Setup takes the parts
// made before it.
GardenPlantBehaviour* CreatePot(const GardenArt& art, int index, engine::Transform* parent) {
    const auto& t = art.Values();
    GameObject* root = GameObject::Create("Pot" + std::to_string(index), parent);
    root->GetTransform()->SetLocalPosition(art.PotPosition(index));
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // The box reaches from 0.1 below the pot's origin to 2.5 above it, enough to take in the plant
    // as well as the pot. Its width is nine tenths of the spacing, so neighbours in a row do not
    // overlap and a press between them hits neither.
    collider->SetCenter({0, 1.2f, 0});
    collider->SetSize({t.potSpacing * 0.9f, 2.6f, 1.6f});

    auto alive = art.AliveMaterial();
    engine::MeshRenderer* pot = MeshObject("PotMesh", root->GetTransform(), art.PotMesh(), alive);
    // The plant's root sits 0.06 below the pot's full height, so the stems seem to rise from
    // inside it.
    GameObject* plant = Child("Plant", root->GetTransform(), {0, t.potHeight - 0.06f, 0});
    GameObject* stages = Child("Stages", plant->GetTransform(), {});
    std::vector<engine::MeshRenderer*> meshes;
    for (int stage = 0; stage < GardenArt::Stages; ++stage) {
        engine::MeshRenderer* mesh =
            MeshObject(("Stage" + std::to_string(stage)).c_str(), stages->GetTransform(), art.StageMesh(stage), alive);
        // The stages start hidden, so an empty pot shows no plant. Their order in the list is the
        // stage number.
        mesh->GetGameObject()->SetActive(false);
        meshes.push_back(mesh);
    }
    auto* animator = plant->AddComponent<engine::Animator>();
    if (auto graph = GrowGraph(AssetsRoot())) animator->SetController(graph);

    const auto dots = art.ParticleMaterial();
    // The point the effects start from: the top of the pot, shifted a little toward the viewer.
    const Vector3 soil{0, t.potHeight, -0.2f};
    engine::ParticleSystem* poof = Particles("Poof", root->GetTransform(), soil, dots, t.poof, false);
    engine::ParticleSystem* grow = Particles("Grow", root->GetTransform(), soil + Vector3{0, 0.6f, 0}, dots, t.grow, false);
    // The fertiliser effect is the one that loops, so once played it goes on until it is stopped.
    engine::ParticleSystem* fertilise =
        Particles("Fertilise", root->GetTransform(), soil + Vector3{0, 0.8f, 0}, dots, t.fertilise, true);

    auto* look = root->AddComponent<PlantAnimator>();
    look->Setup({animator, meshes, pot, poof, grow, fertilise, alive, art.DeadMaterial()});

    GameObject* timerObject = Child("Timer", root->GetTransform(), {0, t.timerAbove, -0.9f});
    // Negative z is nearer to the viewer, so the small positive offset puts the plate just behind
    // the digits.
    auto* plate = Child("Plate", timerObject->GetTransform(), {0, 0, 0.02f})->AddComponent<engine::SpriteRenderer>();
    plate->SetSprite(UI::Kit::Style::KitArt::Pill(180, 64));
    plate->SetColor(t.timerPlate);
    // The pill is 1.8 by 0.64 units: a plate a little wider than "00:00:00".
    plate->GetTransform()->SetLocalScale({t.timerSize * 2.5f, t.timerSize * 2.3f, 1});
    auto* text = timerObject->AddComponent<engine::TextMesh>();
    // For a font size of 40 and a wanted height of 0.3, the character size set next is 0.3 / 4 =
    // 0.075, and 40 x 0.1 x 0.075 gives the 0.3 back.
    text->SetFontSize(t.timerFontSize);
    // A glyph row is about the font size in pixels, a tenth of the character size each.
    text->SetCharacterSize(t.timerSize / (static_cast<float>(t.timerFontSize) * 0.1f));
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetColor(t.timerColor);
    auto* timer = timerObject->AddComponent<GardenPlantTimer>();
    timer->SetText(text);
    timerObject->AddComponent<BillboardingTimer>();
    // The whole object is switched off, text and plate together; GardenPlantTimer::Show switches
    // it on again.
    timerObject->SetActive(false);

    engine::SpriteRenderer* ready = Icon("ReadyIcon", root->GetTransform(), {0, t.iconAbove, -0.9f}, t.readyIcon, t.iconSize);
    ready->GetGameObject()->SetActive(false);
    // The badge is three quarters of the ready icon's size and sits right of the middle on the
    // front of the pot, clear of the icon above the plant.
    engine::SpriteRenderer* badge = Icon("AdsBadge", root->GetTransform(), {t.topRadius * 0.55f, t.potHeight * 0.4f, -1.0f},
                                         t.badgeIcon, t.iconSize * 0.75f);
    badge->GetGameObject()->SetActive(false);

    auto* behaviour = root->AddComponent<GardenPlantBehaviour>();
    behaviour->Setup({"pot_" + std::to_string(index), look, timer, ready->GetGameObject(), badge->GetGameObject(),
                      collider});
    return behaviour;
}

// The scene's entry point, called by the registry's builder. It throws when no app is running,
// before anything has been created.
void BuildGardenScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = GardenArt::Shared(root);
    engine::Camera* camera = AddCamera(context, *art);
    AddRoom(*art);
    GardenAudioManager* audio = AddAudio(root);
    GameObject* garden = GameObject::Create("Garden");
    std::vector<GardenPlantBehaviour*> pots;
    // A pot's place in this list is the key its plant is stored under, so changing the order would
    // give saved plants to other pots.
    for (int i = 0; i < art->PotCount(); ++i) pots.push_back(CreatePot(*art, i, garden->GetTransform()));
    engine::Button* leave = nullptr;
    GardenUI* ui = AddDisplay(leave);
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);
    // The pots are moved into the installer, so the local list must not be used after this.
    context.container.Install(GardenInstaller(ui, std::move(pots), audio, camera, leave));
    ::Services::Tutorial::TutorialInstallers::RunForScene(kGardenSceneName, context.container);
}

void RegisterGardenScene() { engine::SceneRegistry::Register(std::string(kGardenSceneName), &BuildGardenScene); }

namespace {
// The initialiser runs during static initialisation, so the scene gets registered without an
// explicit call as long as this object is linked into the program.
const bool registered = [] {
    RegisterGardenScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::Garden
