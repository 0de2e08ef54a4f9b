/*
 * Builds the plank game's scene in code: camera and light, towers, strap, crate, pet, companions,
 * display and sounds. The static initializer at the end registers BuildPlankScene, which gathers
 * what it creates in a PlankSceneObjects and hands that to PlankInstaller. Things needed later or
 * repeatedly are prefabs, closures that share ownership of the art and build an instance under a
 * given parent. Sizes and speeds come largely from the art's values. The objects come first and
 * the container installs last, because the installers take the finished objects.
 */
#include "minigames/plank/PlankScene.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "minigames/framework/SceneSounds.h"
#include "minigames/framework/widgets/MinigameProgressBar.h"
#include "minigames/plank/Behaviours/BoxSetUp.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Behaviours/CompanionCharacter.h"
#include "minigames/plank/Behaviours/MainCharacterController.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/PlankUI.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/Behaviours/RulerComponent.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Installers/PlankInstaller.h"
#include "minigames/plank/Items/Pool/Buildings/BuildingItems.h"
#include "minigames/plank/Items/Pool/Characters/CharacterItems.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/PlankArt.h"
#include "ui/components/disappearingbubble/DisappearingBubble.h"
#include "ui/components/disappearingbubble/PraiseBubble.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/texts/PTextLocalization.h"
#include "ui/kit/values/FloatingUIText.h"

namespace Game::MiniGames::Plank {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Below the root screens, so the modals and the result come over the game's display.
constexpr int kDisplaySortingOrder = 5;

// Runs first in BuildPlankScene, so without a running app the build throws before it has created
// anything.
std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the plank game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

// Mesh and material are set as shared, so instances of a prefab can use the same ones. The
// renderer is returned because callers reach the object and its transform through it.
engine::MeshRenderer* MeshObject(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Keeps the sky quad filling the view as the orthographic size changes.
class SkyBackdrop final : public engine::Component {
public:
    void Setup(engine::Camera* camera) { _camera = camera; }
    void LateUpdate() override {
        // The reference is looked up on each update, and the quad keeps its last scale once the
        // camera is gone.
        engine::Camera* camera = _camera.Get();
        if (!camera) return;
        // The orthographic size is half the view's height, so 2.2 times it leaves a tenth to
        // spare. At size 35 the view is 70 high and the scale becomes 77.
        const float h = camera->GetOrthographicSize() * 2.2f;
        GetTransform()->SetLocalScale({h * camera->GetAspect(), h, 1});
    }

private:
    engine::Ref<engine::Camera> _camera;
};

// The rig carries the position and the viewing angle, and the camera hangs behind it as a child.
// Moving the rig shifts the view without changing its angle, which is why the controller sits on
// the rig and not on the camera.
Behaviours::CameraController* AddCamera(const PlankArt& art) {
    const auto& t = art.Values();
    GameObject* rig = GameObject::Create("PlankCameraRig");
    rig->GetTransform()->SetPosition({0, t.cameraHeight, 0});
    rig->GetTransform()->SetRotation(Quaternion::Euler(t.cameraPitch, t.cameraYaw, 0));
    GameObject* go = GameObject::Create("PlankCamera", rig->GetTransform());
    go->SetTag("MainCamera");
    // Backwards along the rig's own z axis, so the camera looks at the point where the rig stands.
    go->GetTransform()->SetLocalPosition({0, 0, -t.cameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(t.firstCameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Matches the lower edge of the sky, so a spot the quad does not cover blends in.
    camera->SetBackgroundColor(t.skyBottom);
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(t.cameraDistance * 3);
    engine::MeshRenderer* sky = MeshObject("Sky", go->GetTransform(), art.SkyMesh(), art.SkyMaterial());
    // Two units inside the far plane, so the sky lies behind the play area without being clipped.
    // With a distance of 50 the far plane is at 150 and the sky at 148. Change both together.
    sky->GetTransform()->SetLocalPosition({0, 0, t.cameraDistance * 3 - 2});
    sky->GetGameObject()->AddComponent<SkyBackdrop>()->Setup(camera);
    auto* controller = rig->AddComponent<Behaviours::CameraController>();
    controller->Setup(camera);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(Quaternion::LookRotation(t.lightDirection));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetIntensity(t.lightIntensity);
    // The ambient light is a global render setting and does not belong to an object of this scene.
    engine::RenderSettings::SetAmbientLight(t.ambient);
    return controller;
}

// Makes one of two effects. With `loop` it is a slow stream that plays from the moment it wakes;
// without it, a single burst that waits until something plays it.
engine::ParticleSystem* Emojis(const char* name, engine::Transform* parent, Vector3 local,
                               std::shared_ptr<engine::Material> material, bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    // The cone emits along its z axis, and this turn points it upwards.
    go->GetTransform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(std::move(material));
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = loop;
    main.loop = loop;
    main.duration = loop ? 1.5f : 0.6f;
    main.startLifetime = loop ? 1.6f : 1.2f;
    main.startSpeed = loop ? 1.2f : 4.0f;
    main.startSize = loop ? 0.9f : 1.1f;
    // Particles already emitted stay where they are in the world when their parent moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto& emission = system->Emission();
    // The one-shot form has no steady rate; its particles all come from the burst of 8 at time 0.
    emission.rateOverTime = loop ? 1.5f : 0.0f;
    if (!loop) emission.bursts = {{0, 8, 1, 0.01f}};
    auto& shape = system->Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.radius = 0.4f;
    shape.angle = loop ? 10 : 40;
    // Stops and clears the system, so that nothing shows before the burst is asked for.
    if (!loop) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

}  // namespace

// A tower of `size` square with its roof at y = 0; its collider gives its depth along z.
engine::Prefab TowerPrefab(std::shared_ptr<const PlankArt> art, const std::string& id, float size, bool isAnimated) {
    // The closure holds the art by shared pointer and the other values by copy, so the prefab can
    // be used long after the scene has been built.
    return engine::Prefab{"Tower_" + id, [art, id, size, isAnimated](engine::Transform* parent) {
                              const auto& t = art->Values();
                              GameObject* root = GameObject::Create("Tower_" + id, parent);
                              auto* collider = root->AddComponent<engine::BoxCollider>();
                              // Half the depth down puts the top face at y = 0. A depth of 40
                              // gives a centre at -20 and a box from -40 to 0.
                              collider->SetCenter({0, -t.towerDepth / 2, 0});
                              collider->SetSize({size, t.towerDepth, size});
                              auto materials = art->RoofMaterials();
                              // The tower starts with the first roof material, so the list must
                              // not be empty. Building gets the whole list together with the
                              // renderer.
                              engine::MeshRenderer* renderer =
                                  MeshObject("Mesh", root->GetTransform(), art->TowerMesh(size), materials.front());
                              root->AddComponent<Behaviours::Buildings::Building>()->Setup(id, isAnimated, materials, renderer);
                              return root;
                          }};
}

// Plank and ruler are siblings with the same turn and the same starting scale, so the two can be
// laid over each other and switched separately.
engine::Prefab StrapPrefab(std::shared_ptr<const PlankArt> art) {
    return engine::Prefab{"Strap", [art](engine::Transform* parent) {
                              GameObject* root = GameObject::Create("Strap", parent);
                              const Quaternion upright = Quaternion::Euler(90, 0, 0);
                              engine::MeshRenderer* plank = MeshObject("Plank", root->GetTransform(), art->PlankMesh(), art->PlankMaterial());
                              plank->GetTransform()->SetLocalRotation(upright);
                              // A z scale of 0 gives the plank no length at the start.
                              plank->GetTransform()->SetLocalScale({1, 1, 0});
                              auto* body = plank->GetGameObject()->AddComponent<engine::Rigidbody>();
                              // While the body is kinematic, physics does not move it, and its
                              // pose comes from the transform.
                              body->SetIsKinematic(true);
                              // Only the plank starts inactive; the ruler object is left active
                              // here.
                              plank->GetGameObject()->SetActive(false);
                              engine::MeshRenderer* ruler = MeshObject("Ruler", root->GetTransform(), art->RulerMesh(), art->RulerMaterial());
                              ruler->GetTransform()->SetLocalRotation(upright);
                              ruler->GetTransform()->SetLocalScale({1, 1, 0});
                              root->AddComponent<Behaviours::Strap>()->Setup(plank->GetGameObject(), ruler->GetGameObject());
                              return root;
                          }};
}

engine::Prefab CratePrefab(std::shared_ptr<const PlankArt> art) {
    return engine::Prefab{"Crate", [art](engine::Transform* parent) {
                              const auto& t = art->Values();
                              GameObject* root = GameObject::Create("Crate", parent);
                              auto* boxAnimator = root->AddComponent<engine::Animator>();
                              // Without a graph the animator stays without a controller, and the
                              // crate is still built.
                              if (auto graph = art->CrateGraph()) boxAnimator->SetController(graph);
                              GameObject* crate = GameObject::Create("Crate", root->GetTransform());
                              engine::MeshRenderer* box =
                                  MeshObject("Box", crate->GetTransform(), engine::MeshGenerator::Box(Vector3::One() * t.crateSize),
                                             art->CrateMaterial());
                              // The box is centred on its origin, so half its size lifts the base
                              // to y = 0: a size of 4 is raised by 2.
                              box->GetTransform()->SetLocalPosition({0, t.crateSize / 2, 0});
                              GameObject* flags = GameObject::Create("Flags", root->GetTransform());
                              flags->GetTransform()->SetLocalPosition({0, 0.6f, 0});
                              auto* flagsAnimator = flags->AddComponent<engine::Animator>();
                              if (auto graph = art->FlagsGraph()) flagsAnimator->SetController(graph);
                              // One flag on either side of the middle. With a size of 4 they sit
                              // at x = -1.4 and 1.4, and at z = -2.05, which is 0.05 in front of
                              // the face so that the two surfaces do not flicker.
                              for (int side : {-1, 1}) {
                                  engine::MeshRenderer* flag = MeshObject("Flag", flags->GetTransform(),
                                                                          engine::MeshGenerator::Quad(0.9f, 0.6f), art->FlagMaterial());
                                  flag->GetTransform()->SetLocalPosition({side * t.crateSize * 0.35f, t.crateSize * 0.5f, -t.crateSize / 2 - 0.05f});
                              }
                              // The hearts wait for their cue, while the sleeping sign below loops
                              // from the start.
                              engine::ParticleSystem* hearts =
                                  Emojis("Hearts", root->GetTransform(), {0, t.crateSize, 0}, art->EmojiParticles(U'\u2764'), false);
                              engine::ParticleSystem* sleeping = Emojis("Sleeping", root->GetTransform(), {0, t.crateSize + 0.5f, 0},
                                                                        art->EmojiParticles(U'\U0001F4A4'), true);
                              root->AddComponent<Behaviours::BoxSetUp>()->Setup(crate, boxAnimator, flagsAnimator, hearts, sleeping);
                              return root;
                          }};
}

namespace {

// The generated body, scaled to `height` with its feet on y = 0, facing +z.
GameObject* Figure(const PlankArt& art, engine::Transform* parent, float height, std::shared_ptr<engine::Material> material,
                   engine::Animator*& animator) {
    // The body is dereferenced unchecked, so callers must know that the art has one.
    // BuildPlankScene tests this for the pet and for the companions.
    const auto body = art.Body();
    auto figure = Game::Care::QuorbelinePrefab::BuildFigure(*body, parent, std::move(material));
    const auto bounds = body->meshes.at("Body")->GetBounds();
    // The lower limit of 0.01 keeps a flat mesh from dividing by zero.
    const float scale = height / std::max(0.01f, bounds.Size().y);
    figure.root->GetTransform()->SetLocalScale(Vector3::One() * scale);
    // The offset has to be scaled like the mesh. With bounds from -0.5 to 1.5 and a height of 4,
    // the scale is 2 and the figure moves up by 1, which puts its feet at 0.
    figure.root->GetTransform()->SetLocalPosition({0, -bounds.Min().y * scale, 0});
    // The animator goes back through the reference parameter, because the return value is the
    // figure's root.
    animator = figure.animator;
    if (auto graph = art.TumboGraph()) animator->SetController(graph);
    return figure.root;
}

// Ids start at 1 and the materials at 0, hence `id - 1`. The companion is the pet's figure, with
// its height multiplied by companionScale.
engine::Prefab CompanionPrefab(std::shared_ptr<const PlankArt> art, int id) {
    return engine::Prefab{"Companion" + std::to_string(id), [art, id](engine::Transform* parent) {
                              const auto& t = art->Values();
                              GameObject* root = GameObject::Create("Companion" + std::to_string(id), parent);
                              engine::Animator* animator = nullptr;
                              Figure(*art, root->GetTransform(), t.petHeight * t.companionScale, art->CompanionMaterial(id - 1), animator);
                              root->AddComponent<Behaviours::CompanionCharacter>()->Setup(id, t.companionSpeed, animator);
                              return root;
                          }};
}


// Adds the game's name to the shared scene helper, so the calls below need only owner, folder,
// clip and loop flag.
engine::AudioSource* Sound(GameObject* owner, const std::filesystem::path& root, const char* clip, bool loop) {
    return SceneSound(owner, root, clip, loop, "plank");
}

std::shared_ptr<engine::AudioClip> Clip(const std::filesystem::path& root, const char* clip) {
    return SceneClip(root, clip, "plank");
}

// The sources sit together on one object. Background, walking and the growing strap loop, so they
// sound until they are stopped; the others play once.
Behaviours::PlankAudioManager* AddAudio(const std::filesystem::path& root) {
    GameObject* go = GameObject::Create("PlankAudio");
    Behaviours::PlankAudioManager::Sources s;
    s.background = Sound(go, root, "plankBackground", true);
    s.characterMoving = Sound(go, root, "plankWalk", true);
    s.characterFall = Sound(go, root, "plankFall", false);
    s.characterRespawn = Sound(go, root, "plankAppear", false);
    s.plankExtrude = Sound(go, root, "plankExtrude", true);
    s.plankFallAndHit = Sound(go, root, "plankLayDown", false);
    s.plankFall = Sound(go, root, "plankDrop", false);
    s.score = Sound(go, root, "plankOkay", false);
    s.boxCrush = Sound(go, root, "plankCrateCrush", false);
    // These three are loaded as bare clips without a source of their own.
    s.okey = Clip(root, "plankOkay");
    s.cool = Clip(root, "plankCool");
    s.perfect = Clip(root, "plankPerfect");
    auto* audio = go->AddComponent<Behaviours::PlankAudioManager>();
    audio->Setup(s);
    return audio;
}

// Uses the same point for both anchors and a centred pivot, so `position` is the distance from
// that anchor to the middle of the widget. The component's object must already have a
// RectTransform.
engine::RectTransform* At(engine::Component* c, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    return KitBuilders::Place(c->GetGameObject()->GetComponent<engine::RectTransform>(), anchor, anchor, {0.5f, 0.5f},
                              position, size);
}

// The display over the play area: the touch panel beneath everything, the score and the bar towards the
// next crate at the top, the sound switch, the ruler's icons or its advert button, and the exit.
Behaviours::PlankUI* AddDisplay(Behaviours::PressablePanel*& pressable) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("PlankDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    // Created first, because later siblings are drawn over it and get the touch before it does.
    engine::Image* panel = engine::UiFactory::CreateImage("PressablePanel", canvas->GetTransform(), Palette::Blocker);
    // Stretched over the canvas and not over the safe area, so a press beside the safe area counts
    // too.
    panel->GetRectTransform()->Stretch();
    panel->SetRaycastTarget(true);
    // Returned through the reference parameter, as the scene's installer data needs the panel
    // besides the display.
    pressable = panel->GetGameObject()->AddComponent<Behaviours::PressablePanel>();
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});
    engine::Transform* hud = safe->GetTransform();
    const engine::Vector2 top{0.5f, 1}, topLeft{0, 1}, topRight{1, 1};
    // The middle of the top row, measured down from the upper edge. With a margin of 40 and
    // buttons of 120 it would be -100.
    const float row = -Metrics::Margin - Metrics::IconButton / 2;

    Behaviours::PlankUI::Widgets w;
    w.scoreText = KitBuilders::Title("Score", hud, "0", Palette::Surface);
    w.scoreText->SetFontSize(120);
    At(w.scoreText, top, {0, row - 20}, {500, 160});
    engine::Text* plus = KitBuilders::Label("Points", hud, "", Metrics::TitleSize, Palette::CoinGold);
    At(plus, top, {220, row - 20}, {240, 120});
    w.floatingUIText = plus->GetGameObject()->AddComponent<UI::Kit::Values::FloatingUIText>();
    w.floatingUIText->Setup(500, 0.5f, engine::Ease::OutQuad);

    // The bar fills towards the next crate; its fill's pivot scales with the progress.
    const engine::Vector2 barSize{560, Metrics::BarHeight};
    engine::Image* track = engine::UiFactory::CreateImage("CrateBar", hud, Palette::Track, engine::UiSprites::RoundedRect(22));
    At(track, top, {0, row - 150}, barSize);
    engine::RectTransform* pivot = engine::RectTransform::Create("Fill", track->GetTransform());
    // Anchor and pivot lie on the left edge, so scaling the width makes the bar grow to the right
    // instead of from its middle.
    KitBuilders::Place(pivot, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, barSize);
    engine::Image* fill = engine::UiFactory::CreateImage("FillImage", pivot->GetTransform(), Palette::Fill,
                                                         engine::UiSprites::RoundedRect(22));
    // The image fills the pivot's rectangle and follows its scale, so only the pivot has to be
    // changed.
    fill->GetRectTransform()->Stretch();
    // The bar only shows: touches go through it to the play area.
    track->SetRaycastTarget(false);
    fill->SetRaycastTarget(false);
    engine::Image* crate = KitBuilders::EmojiImage("CrateIcon", track->GetTransform(), U'\U0001F4E6', 90);
    At(crate, {1, 0.5f}, {40, 0}, {90, 90});
    // Its parts are set before it wakes.
    track->GetGameObject()->SetActive(false);
    // On an active object the component would wake as soon as it is added, before the next line
    // has set its filler.
    w.progressBar = track->GetGameObject()->AddComponent<Game::MiniGames::MinigameProgressBar>();
    w.progressBar->filler = engine::Ref<engine::Transform>(pivot->GetTransform());
    track->GetGameObject()->SetActive(true);

    engine::Image* soundIcon = nullptr;
    engine::Button* sound = KitBuilders::EmojiIconButton("SoundButton", hud, U'\U0001F50A', Palette::Surface);
    At(sound, topLeft, {Metrics::Margin + Metrics::IconButton / 2, row}, {Metrics::IconButton, Metrics::IconButton});
    // Relies on the button having a child named "Icon"; the toggle swaps the sprite on that image
    // and leaves the button's background alone.
    soundIcon = sound->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<engine::Image>();
    w.buttonSound = sound->GetGameObject()->AddComponent<UI::Kit::Buttons::ToggleButton>();
    w.buttonSound->SetButton(sound);
    w.buttonSound->SetType(UI::Kit::Buttons::SwitchVariants::Sprite);
    w.buttonSound->SetSpriteTarget(soundIcon);
    // The first sprite is the loudspeaker for sound on, the second the muted one.
    w.buttonSound->SetSprites(engine::UiSprites::Emoji(U'\U0001F50A', Metrics::EmojiSize),
                              engine::UiSprites::Emoji(U'\U0001F507', Metrics::EmojiSize));
    w.buttonSound->SetIsOnByDefault(true);

    w.closeButton = KitBuilders::EmojiIconButton("ExitButton", hud, U'\u2716', Palette::Surface);
    At(w.closeButton, topRight, {-Metrics::Margin - Metrics::IconButton / 2, row}, {Metrics::IconButton, Metrics::IconButton});

    // One button height and one gap below the top row.
    const float second = row - Metrics::IconButton - Metrics::Gap;
    w.buttonReward = KitBuilders::EmojiIconButton("RulerAdvertButton", hud, U'\U0001F4CF', Palette::Surface);
    At(w.buttonReward, topLeft, {Metrics::Margin + Metrics::IconButton / 2, second}, {Metrics::IconButton, Metrics::IconButton});
    engine::Image* badge = KitBuilders::EmojiImage("AdvertBadge", w.buttonReward->GetTransform(), U'\U0001F4FA', 64);
    At(badge, {1, 0}, {-8, 8}, {64, 64});
    // The button shares this row with the ruler icons added below, so both start hidden and the
    // game decides which of them to show.
    w.buttonReward->GetGameObject()->SetActive(false);

    engine::RectTransform* rulers = engine::UiFactory::CreateRect("Rulers", hud);
    // The middle is 150 from the margin and the width is 300, so the row begins exactly at the
    // margin.
    At(rulers, topLeft, {Metrics::Margin + 150, second}, {300, 100});
    std::vector<engine::Image*> icons;
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = KitBuilders::EmojiImage("Ruler" + std::to_string(i), rulers->GetTransform(), U'\U0001F4CF', 84);
        // Puts the icons at 50, 150 and 250, evenly spread over the width of 300.
        At(icon, {0, 0.5f}, {50 + 100.0f * static_cast<float>(i), 0}, {84, 84});
        icons.push_back(icon);
    }
    w.rulerComponent = rulers->GetGameObject()->AddComponent<Behaviours::RulerComponent>();
    // The two colours tell an icon that is on from one that is off, so a used ruler keeps its
    // place in the row.
    w.rulerComponent->Setup(icons, Palette::EmojiShown, Palette::Muted);
    rulers->GetGameObject()->SetActive(false);

    engine::Text* tap = KitBuilders::Label("TapToStart", hud, "Tap to start", Metrics::HeadingSize, Palette::Surface);
    tap->GetGameObject()->AddComponent<UI::Kit::Texts::PTextLocalization>()->SetKey("plank.tapToStart");
    At(tap, {0.5f, 0.3f}, {0, 0}, {900, 140});
    w.tapToStart = tap->GetGameObject();

    engine::RectTransform* praiseAt = engine::UiFactory::CreateRect("PraiseAt", hud);
    // A small anchor point for the bubble, 62 % of the way up the display.
    At(praiseAt, {0.5f, 0.62f}, {0, 0}, {10, 10});
    w.disappearingBubble = UI::Components::DisappearingBubble::BuildPraiseBubble(praiseAt->GetTransform());

    // Added after the widgets, so that Setup can pass them on in one complete struct.
    auto* ui = canvas->GetGameObject()->AddComponent<Behaviours::PlankUI>();
    ui->Setup(w);
    return ui;
}
}  // namespace

// Run by the scene registry. Pet and companions depend on the art's body; the rest of the scene is
// built in either case.
void BuildPlankScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = PlankArt::Shared(root);
    const auto& t = art->Values();
    Installers::PlankSceneObjects scene;
    scene._cameraController = AddCamera(*art);

    auto towers = std::make_shared<Items::Pool::Buildings::BuildingItemsConfig>();
    // The upper bound is excluded: a count of 4 gives the types 1, 2 and 3, each in a left and a
    // right form, so six prefabs.
    for (int type = 1; type < t.buildingTypesCount; ++type)
        for (bool left : {true, false}) {
            // The id comes from the spawner's own function, so that the pool's keys match the ids
            // the spawner works with.
            const std::string id = Managers::BuildingsSpawner::BuildingId(type, left);
            towers->Items.push_back({id, TowerPrefab(art, id, art->TowerSize(type), true)});
        }
    // The first tower is placed directly and does not come from the pool. It stands at the origin
    // with its roof at y = 0, and its animated flag is off.
    GameObject* first = engine::Instantiate(TowerPrefab(art, "first", t.firstTowerSize, false), nullptr);
    first->GetTransform()->SetPosition(Vector3::Zero());
    scene._firstBuilding = first->GetComponent<Behaviours::Buildings::Building>();
    // Strap and crate are passed on as prefabs; no instance of them is made here.
    scene._strap = StrapPrefab(art);
    scene._boxSetUp = CratePrefab(art);

    // Without a body there is no pet, and both of its fields in the scene data keep their
    // defaults.
    if (art->Body()) {
        GameObject* tumbo = GameObject::Create("Tumbo");
        tumbo->GetTransform()->SetRotation(Behaviours::MainCharacterController::START_ROTATION);
        // A level between the root and the figure, so the controller can handle the visible part
        // apart from the root that carries the position.
        GameObject* mesh = GameObject::Create("Mesh", tumbo->GetTransform());
        engine::Animator* animator = nullptr;
        Figure(*art, mesh->GetTransform(), t.petHeight, nullptr, animator);
        auto* controller = tumbo->AddComponent<Behaviours::MainCharacterController>();
        controller->Setup(t.tumboSpeed, mesh, animator);
        scene._tumbo = tumbo;
        scene.mainCharacterController = controller;
    }
    // Stays empty without a body, but the pool below is still installed with it. Unlike the
    // towers, the ids include the upper bound: a count of 3 gives 1, 2 and 3.
    auto companions = std::make_shared<Items::Pool::Characters::CharacterItemsConfig>();
    if (art->Body())
        for (std::int32_t id = 1; id <= t.characterTypesCount; ++id) companions->Items.push_back({id, CompanionPrefab(art, id)});

    // Fills the panel field through the reference and returns the display in the same call.
    scene._plankUI = AddDisplay(scene._pressablePanel);
    scene._audioManager = AddAudio(root);
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);

    scene._strapStartPosition = t.strapStartPosition;
    scene.buildingTypesCount = t.buildingTypesCount;
    scene.characterTypesCount = t.characterTypesCount;
    scene._speedExtrudeStap = t.speedExtrudeStrap;

    // Parents for the pooled instances, which keep them grouped in the hierarchy.
    GameObject* buildingsParent = GameObject::Create("Buildings");
    GameObject* companionsParent = GameObject::Create("Companions");
    // The pools take shared ownership of their prefab lists, which are locals of this function.
    context.container.Install(Items::Pool::Buildings::BuildingItemsPoolInstaller(towers, t.buildingsPreInstantiate,
                                                                                 buildingsParent->GetTransform()));
    context.container.Install(Items::Pool::Characters::CharacterItemsPoolInstaller(companions, t.charactersPreInstantiate,
                                                                                   companionsParent->GetTransform()));
    // Moves the scene data away, so every field must be set before this line and none read after
    // it.
    context.container.Install(Installers::PlankInstaller(std::move(scene)));
    ::Services::Tutorial::TutorialInstallers::RunForScene(kPlankSceneName, context.container);
}

// May be called any number of times; the check keeps a second call from registering the scene
// again.
void RegisterPlankScene() {
    if (!engine::SceneRegistry::IsRegistered(std::string(kPlankSceneName)))
        engine::SceneRegistry::Register(std::string(kPlankSceneName), &BuildPlankScene);
}

namespace {
// Runs during static initialization, so linking this code into the program is enough to make the
// scene known. The constant exists only to carry the call.
const bool registered = [] {
    RegisterPlankScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::Plank
