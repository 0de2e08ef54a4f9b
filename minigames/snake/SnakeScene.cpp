/*
 * Builds the whole snake scene in code and hands the finished objects to the dependency container.
 * BuildSnakeScene first creates the camera, field, box, sounds and display through the local
 * helpers, then passes the resulting pointers and handles to the installers, so creation has to
 * come before installation. Sizes, colours and camera values come from one shared SnakeArt, which
 * keeps the world objects and the tutorial pointer consistent with the camera. The scene is
 * registered by name during static initialisation and is built only when the registered function
 * is called.
 */
#include "minigames/snake/SnakeScene.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/ILocalization.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeArt.h"
#include "minigames/snake/SnakeAudioManager.h"
#include "minigames/snake/SnakeAudioSource.h"
#include "minigames/snake/SnakeInstaller.h"
#include "minigames/snake/SnakeSceneInstallers.h"
#include "minigames/snake/SnakeSegmentsManager.h"
#include "minigames/snake/ui/ExitButton.h"
#include "minigames/snake/ui/Scores.h"
#include "minigames/snake/ui/SnakeUI.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames::Snake {
namespace {

using engine::GameObject;
using engine::Vector3;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Below the root screens (10), so the header stays over the game's display.
constexpr int kDisplaySortingOrder = 5;
// Shared by the score plate and the exit button, so both sit at the same height below the top of
// the safe area.
constexpr float kDisplayTop = -330;
// Works out as 100 pixels per world unit. It belongs with the 128 passed to UiSprites::Emoji for
// the tutorial pointer, and changing one without the other makes the pointer the wrong size.
constexpr float kEmojiUnits = 1.28f;  // a 128-pixel emoji sprite's height in world units

// Throws when no app is running, so a scene build without one stops here before any object has
// been created.
std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the snake game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

void AddCamera(const SnakeArt& art) {
    const auto& t = art.Values();
    GameObject* go = GameObject::Create("SnakeCamera");
    go->SetTag("MainCamera");
    const engine::Quaternion rotation = engine::Quaternion::Euler(t.cameraPitch, 0, 0);
    // Steps back from the look-at point along the view direction, which keeps that point in the
    // middle of the picture at any pitch. The projection is orthographic, so the distance does not
    // change the apparent size; it only has to keep the scene between the clip planes at 0.3 and
    // 60.
    go->GetTransform()->SetPosition(t.cameraLookAt - rotation * Vector3::Forward() * t.cameraDistance);
    go->GetTransform()->SetRotation(rotation);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(t.cameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(t.background);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(60);
    go->AddComponent<::Services::Screen::CameraAdjuster>(t.cameraSize);

    GameObject* sun = GameObject::Create("Sun");
    // The negative y makes the light shine down on the field, slanted along x and z so that the
    // sides of the models are shaded differently from their tops.
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -0.8f, 0.5f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color(1.0f, 0.97f, 0.9f));
    light->SetIntensity(0.75f);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.42f, 0.42f, 0.4f));
}

// Makes one of two effects, chosen by loop. The looping one emits steadily: 1.2 particles a second
// living 1.6 seconds leaves about two in the air at a time. The other has a rate of 0 and gets its
// particles from the burst alone. Either one is returned stopped and empty, so the caller has to
// play it.
engine::ParticleSystem* Particles(const char* name, engine::Transform* parent, std::shared_ptr<engine::Material> material,
                                  bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition({0, 0.3f, 0});
    go->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(std::move(material));
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = false;
    main.loop = loop;
    main.duration = loop ? 1.6f : 0.5f;
    main.startLifetime = loop ? 1.6f : 0.9f;
    main.startSpeed = loop ? 0.25f : 0.9f;
    main.startSize = loop ? 0.16f : 0.14f;
    main.gravityModifier = loop ? -0.01f : 0.0f;
    // In world space, particles already emitted stay where they are when the parent moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto& emission = system->Emission();
    emission.rateOverTime = loop ? 1.2f : 0.0f;
    if (!loop) emission.bursts = {{0, 8, 1, 0.01f}};
    auto& shape = system->Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.radius = loop ? 0.05f : 0.12f;
    shape.angle = loop ? 12 : 40;
    system->ColorOverLifetime().enabled = true;
    // Awake started it before playOnAwake could be turned off.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

// Builds the box with its origin at the bottom: the model is raised by half the height, so placing
// the root on a surface stands the box on it. With a height of 0.8 the model centre is at 0.4.
Box* AddBox(const SnakeArt& art) {
    const auto& t = art.Values();
    GameObject* root = GameObject::Create("Box");
    GameObject* model = GameObject::Create("Model", root->GetTransform());
    model->GetTransform()->SetLocalPosition({0, t.boxSize.y * 0.5f, 0});
    auto addMesh = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                       Vector3 at) {
        GameObject* go = GameObject::Create(name, model->GetTransform());
        go->GetTransform()->SetLocalPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    };
    addMesh("Cardboard", art.BoxMesh(), art.BoxMaterial(), {});
    auto tape = std::make_shared<engine::Material>("Toon/Lit");
    tape->SetColor(t.tape);
    // Positions are relative to the centre of the box, so half the height puts the strip on the
    // top face. Being 0.01 thick, it rises 0.005 above the cardboard, and the factor 1.02 makes it
    // overhang by one percent of the depth at each end. Without these margins the surfaces would
    // coincide and flicker.
    addMesh("Tape", engine::MeshGenerator::Box({t.boxSize.x * 0.28f, 0.01f, t.boxSize.z * 1.02f}), tape,
            {0, t.boxSize.y * 0.5f, 0});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(art.BoxAnimator());
    engine::ParticleSystem* sleeping = Particles("Sleeping", root->GetTransform(), art.ParticleMaterial(U'\U0001F4A4'), true);
    engine::ParticleSystem* hearts = Particles("Hearts", root->GetTransform(), art.ParticleMaterial(U'\u2764'), false);
    auto* box = root->AddComponent<Box>();
    box->Setup(animator, sleeping, hearts);
    // Switched off last, after Setup has wired the animator and both effects; the box stays hidden
    // until something activates its root.
    root->SetActive(false);
    return box;
}

// Creates one child with a player for each sound id and returns them all, while container receives
// their common parent. The ids are the three named constants followed by Hello1 to Hello11, 14 in
// total.
std::vector<engine::Ref<SnakeAudioSource>> AddAudio(const std::filesystem::path& root, engine::Transform*& container) {
    GameObject* go = GameObject::Create("SnakeAudio");
    container = go->GetTransform();
    std::vector<std::string> ids{SnakeAudioManager::BACKGROUND_ID, SnakeAudioManager::TURN_ID,
                                 SnakeAudioManager::COLLISION_ID};
    for (int i = 1; i <= 11; ++i) ids.push_back("Hello" + std::to_string(i));
    std::vector<engine::Ref<SnakeAudioSource>> sources;
    for (const std::string& id : ids) {
        GameObject* sound = GameObject::Create(id, container);
        auto* player = sound->AddComponent<engine::AudioSource>();
        player->SetPlayOnAwake(false);
        // The id doubles as object name and file name: Hello3 is read from audio/snakeHello3.wav
        // under the assets root.
        const auto path = root / "audio" / ("snake" + id + ".wav");
        // A missing clip is not fatal. The source is still created and listed under its id, only
        // without a clip.
        if (auto clip = engine::AudioClip::LoadWav(path))
            player->SetClip(clip);
        else
            engine::Log::Warning("snake: {} is missing, that sound is silent", path.string());
        auto* source = sound->AddComponent<SnakeAudioSource>();
        source->Setup(id);
        sources.emplace_back(source);
    }
    return sources;
}

// Falls back to the given text both when no localization is bound and when it lacks the key. The
// result is a plain string read once, so a later language change does not reach labels already
// built from it.
std::string Localized(engine::Container& container, const char* key, const char* fallback) {
    const auto localization = container.TryResolve<engine::ILocalization>();
    return localization && localization->HasKey(key) ? localization->Get(key) : fallback;
}

SnakeTutorialViews AddDisplay(engine::SceneBuildContext& context, const SnakeArt& art) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SnakeDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});

    engine::Image* plate = KitBuilders::Card("ScorePlate", safe->GetTransform(), {260, 150}, Palette::Surface);
    KitBuilders::Place(plate->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, kDisplayTop}, {260, 150});
    engine::Text* score = KitBuilders::Title("Score", plate->GetTransform(), "0", Palette::Ink);
    score->GetRectTransform()->Stretch();
    canvas->GetGameObject()->AddComponent<UI::Scenes::Snake::Scores>()->Setup(score);

    engine::Button* exit = KitBuilders::EmojiIconButton("ExitButton", safe->GetTransform(), U'\u2716', Palette::Surface);
    // Half the button width is added to the margin because the button is placed by its centre.
    // With a margin of 40 and a width of 120, the centre is at 100 and the left edge at 40.
    KitBuilders::Place(exit->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {Metrics::Margin + Metrics::IconButton / 2, kDisplayTop}, {Metrics::IconButton, Metrics::IconButton});
    exit->GetGameObject()->AddComponent<UI::Scenes::Snake::ExitButton>();
    canvas->GetGameObject()->AddComponent<UI::Scenes::Snake::SnakeUI>();

    SnakeTutorialViews views;
    // All three hints take the same spot, so showing two at once would overlap them. Each starts
    // inactive, and the returned handle is what later code uses to show it.
    auto hint = [&](const char* name, const char* key, const char* fallback) {
        engine::Image* card = KitBuilders::Card(name, canvas->GetTransform(), {860, 150}, Palette::Surface);
        KitBuilders::Place(card->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}, {860, 150});
        engine::Text* text = KitBuilders::Label("Text", card->GetTransform(), Localized(context.container, key, fallback),
                                                Metrics::HeadingSize, Palette::Ink);
        text->GetRectTransform()->Stretch();
        card->GetGameObject()->SetActive(false);
        return engine::Ref<GameObject>(card->GetGameObject());
    };
    views.tapToStartText = hint("TapToStart", "snake.tapToStart", "Tap to start");
    views.collectTheBoxText = hint("CollectTheBox", "snake.collectTheBox", "Collect the box");
    views.swipeToTurnText = hint("SwipeToTurn", "snake.swipeToTurn", "Swipe right to turn");

    const auto& t = art.Values();
    GameObject* anchor = GameObject::Create("TutorialPointerAnchor");
    anchor->GetTransform()->SetPosition(t.pointerAnchor);
    // The same pitch as the camera turns the pointer's plane parallel to the screen, so the sprite
    // is not foreshortened and local x and y moves of the pointer stay in that plane.
    anchor->GetTransform()->SetRotation(engine::Quaternion::Euler(t.cameraPitch, 0, 0));
    GameObject* pointer = GameObject::Create("TutorialPointer", anchor->GetTransform());
    // Turns the wanted height in world units into a scale: a pointerSize of 2.56 gives 2.56 / 1.28
    // = 2.
    const float scale = t.pointerSize / kEmojiUnits;
    pointer->GetTransform()->SetLocalScale({scale, scale, scale});
    auto* sprite = pointer->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::UiSprites::Emoji(U'\U0001F446', 128));
    pointer->SetActive(false);
    views.tutorialPointer = sprite;
    return views;
}

}  // namespace

// Everything the installers need is created before the first Install call. The context is also
// read on the way, because the hint texts look up localization in its container; a localization
// bound after AddDisplay would come too late for them.
void BuildSnakeScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = SnakeArt::Shared(root);
    const auto& t = art->Values();
    AddCamera(*art);

    GameObject* fieldObject = GameObject::Create("Field");
    auto* field = fieldObject->AddComponent<Field>();
    field->Setup(t.cellSize, art->CellPrefab(true), art->CellPrefab(false));
    GameObject* companions = GameObject::Create("Companions");
    std::vector<SnakeSegmentTemplate> templates;
    // One template per companion id, in the order of CompanionIds; the segment pool later makes
    // its objects from these.
    for (const std::string& id : SnakeSegmentsManager::CompanionIds()) templates.push_back({id, art->CompanionPrefab(id)});
    Box* box = AddBox(*art);
    engine::Transform* audioContainer = nullptr;
    // Fills audioContainer through its reference parameter, so this must run before the audio
    // installer is given that pointer.
    auto sounds = AddAudio(root, audioContainer);
    SnakeTutorialViews views = AddDisplay(context, *art);
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);

    context.container.Install<SnakeInstaller>();
    context.container.Install(SnakeFieldInstaller(field));
    context.container.Install(SnakeSegmentsInstaller(std::move(templates), companions->GetTransform()));
    context.container.Install(SnakeLoopInstaller(box));
    context.container.Install<SwipeInputInstaller>();
    context.container.Install(SnakeAudioInstaller(std::move(sounds), audioContainer));
    context.container.Install<SnakeAnalyticsInstaller>();
    context.container.Install(SnakeTutorialInstaller(std::move(views)));
}

// Hands over only the function's address; no scene object is created here.
void RegisterSnakeScene() { engine::SceneRegistry::Register(std::string(kSnakeSceneName), &BuildSnakeScene); }

namespace {
// The constant exists for its initialiser, which registers the scene without an explicit call. In
// a static library the linker pulls this object file in only if something refers to it, and
// otherwise the registration does not run.
const bool registered = [] {
    RegisterSnakeScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::Snake
