/*
 * Builds the bubble game's scene in code and binds its services. BuildBubblesScene loads the art
 * and configuration, creates the camera, grid, plate, sound templates and display, then hands them
 * to installers that fill the scene's container. The level, controls and listeners are made by the
 * container's factories, which look up what they need only when they run. Bubbles come from prefab
 * templates, one for each configured look. The scene registers itself by name during static
 * initialisation.
 */
#include "minigames/bubbles/BubblesScene.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/TimerDisplayer.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneRegistry.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/bubbles/BubbleControls.h"
#include "minigames/bubbles/BubbleCountdown.h"
#include "minigames/bubbles/BubbleSounds.h"
#include "minigames/bubbles/controls/PairControls.h"
#include "minigames/bubbles/ui/BubblesUI.h"
#include "minigames/bubbles/BubblesArt.h"
#include "minigames/bubbles/Level.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drawing order from back to front: plate backs at -2, plate cells at -1, then body, shine and
// rings. The yellow ring uses kRingOrder + 1, so it covers the white one and shares order 4 with
// the droplets.
constexpr int kPlateOrder = -2;
constexpr int kBodyOrder = 1;
constexpr int kShineOrder = 2;
constexpr int kRingOrder = 3;
constexpr int kDropletOrder = 4;

// Throws when no app is running, since the asset root comes from the app's catalog.
std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the bubble game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

// A graph that fails to load is logged and returned as null, so the game still starts and the
// bubbles just lack their animations.
std::shared_ptr<const engine::AnimatorController> BubbleGraph(const std::filesystem::path& root) {
    const auto path = root / std::string(BubblesArt::kAnimatorPath);
    std::string error;
    auto graph = engine::AnimatorController::SharedFromFile(path.string(), &error);
    if (!graph) engine::Log::Error("bubbles: the bubbles neither burst nor blink visibly: {}: {}", path.string(), error);
    return graph;
}

// The sprite colour is multiplied by the given tint, so white leaves a painted sprite as it is.
// The scale is applied to all three axes.
engine::SpriteRenderer* SpriteChild(const char* name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                                    engine::Color color, int order, Vector3 local = {}, float scale = 1) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(local);
    go->GetTransform()->SetLocalScale({scale, scale, scale});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// Builds the burst effect fully configured but stopped and inactive; the item that receives it in
// Setup decides when it appears.
GameObject* Droplets(engine::Transform* parent, const BubblesArt& art, engine::Color color) {
    GameObject* go = GameObject::Create("Droplets", parent);
    go->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(art.DropletMaterial());
    renderer->SetSortingOrder(kDropletOrder);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->Main();
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.3f;
    main.startLifetime = 0.45f;
    main.startSpeed = 2.5f;
    main.startSize = 0.18f;
    main.startColor = engine::MinMaxGradient(color, engine::Color(color.r, color.g, color.b, 0.6f));
    main.gravityModifier = 0.4f;
    // Simulated in world space, so droplets already in flight do not follow the bubble if it
    // moves.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, droplets come only from the burst entry below.
    system->Emission().rateOverTime = 0;
    system->Emission().bursts = {{0, 12, 1, 0.01f}};
    system->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system->Shape().radius = 0.3f;
    // Each droplet shrinks from 0.18 to 0.18 * 0.2 = 0.036 over its life.
    system->SizeOverLifetime().enabled = true;
    system->SizeOverLifetime().start = 1;
    system->SizeOverLifetime().end = 0.2f;
    // Clears any particles as well as stopping, so the effect starts empty when it is first used.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    go->SetActive(false);
    return go;
}

engine::Camera* AddCamera(const BubblesArt& art) {
    GameObject* go = GameObject::Create("BubblesCamera");
    go->SetTag("MainCamera");
    // At z = -10 with clip planes at 0.3 and 30, the view covers z from -9.7 to 20, which holds
    // the bubbles near 0 and the plate at 0.1 and 0.2.
    go->GetTransform()->SetPosition({0, art.Values().cameraY, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(art.Values().cameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(art.Values().background);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(30);
    return camera;
}

// The honeycomb behind the play zone: one hexagon per play slot on a darker plate.
void AddPlate(const BubblesArt& art, engine::HexGridLayout& layout, const engine::Camera& camera,
              const BubbleGameConfig& config) {
    const int columns = config.levelSize.x;
    const int rows = config.levelSize.y;
    // A temporary grid, used just to adjust the shared layout and find slot positions. It has one
    // row more than the play zone, because row 0 is not a play row here.
    LevelGrid grid(&layout, columns, rows + 1, false);
    // Has to run before the cell size and slot positions are read, or the hexagons would be placed
    // by the unadjusted layout.
    grid.AdjustRenderGridSize(camera, columns, rows);
    const Vector3 cell = layout.GetCellSize();
    GameObject* plate = GameObject::Create("HoneycombPlate");
    // Starts at row 1 to skip the extra row. A level of 5 columns and 4 rows gets 20 slots, each
    // with a back and a cell.
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Vector3 at = grid.GetSlotWorldPos(*grid.At(row, column));
            // The hexagon sprite is 0.866 wide where it is 1 high.
            auto* back = SpriteChild("PlateBack", plate->GetTransform(), art.HexCell(), art.Values().plate, kPlateOrder,
                                     {at.x, at.y, 0.2f}, cell.y * 1.12f);
            // SpriteChild scaled z along with x and y; this puts z back to 1.
            back->GetTransform()->SetLocalScale({cell.y * 1.12f, cell.y * 1.12f, 1});
            // The cell is 0.94 of the cell height and its back 1.12, so a darker rim of about 0.09
            // shows above and below. The smaller z keeps the cell in front of its back.
            SpriteChild("PlateCell", plate->GetTransform(), art.HexCell(), art.Values().plateCell, kPlateOrder + 1,
                        {at.x, at.y, 0.1f}, cell.y * 0.94f);
        }
}

// Always returns a source, even if the clip file is missing. The audio manager then has a template
// to copy, and its copies simply have no clip.
engine::AudioSource* Sound(engine::Transform* parent, const std::filesystem::path& root, const char* clip) {
    GameObject* go = GameObject::Create(clip, parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    const auto path = root / "audio" / (std::string(clip) + ".wav");
    if (auto loaded = engine::AudioClip::LoadWav(path))
        source->SetClip(loaded);
    else
        engine::Log::Warning("bubbles: {} is missing, that sound is silent", path.string());
    return source;
}

// Below the root screens (10), so that the header and the dialogs stay over the game's display.
constexpr int kDisplaySortingOrder = 5;
constexpr float kDisplayTop = -200;  // under the header
constexpr float kBarScale = 3;  // the bar's own units (22 to 172 wide) in reference units

// Builds the exit button, score, time bar and time text. Everything but the canvas sits under one
// stretched rectangle that is inset only at the top, and is placed by offsets from the top edge.
void AddDisplay() {
    using UI::Kit::Style::KitArt;
    using UI::Kit::Style::KitBuilders;
    using UI::Kit::Style::Metrics;
    using UI::Kit::Style::Palette;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("BubblesDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    canvas->GetGameObject()->AddComponent<UI::Scenes::ZuzazuZoziz::ZuzazuZozizUI>();
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});

    engine::Button* exit = KitBuilders::EmojiIconButton("ExitButton", safe->GetTransform(), U'\u2716', Palette::Surface);
    // Anchored to the top left corner. The pivot is the button's centre, so half its width is
    // added to make its left edge fall on the margin.
    KitBuilders::Place(exit->GetComponent<engine::RectTransform>(), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {Metrics::Margin + Metrics::IconButton / 2, kDisplayTop - 40}, {Metrics::IconButton, Metrics::IconButton});
    exit->GetGameObject()->AddComponent<UI::Scenes::ZuzazuZoziz::ExitButton>();

    engine::Text* score = KitBuilders::Title("Score", safe->GetTransform(), "0", Palette::Surface);
    // The score is centred at -200 and 100 high, so it spans -150 to -250. The scaled bar at -290
    // follows directly below, and the time text is centred at -360.
    KitBuilders::Place(score->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, kDisplayTop}, {500, 100});
    score->GetGameObject()->AddComponent<UI::Scenes::ZuzazuZoziz::ScoresDisplayer>()->Setup(score);

    engine::RectTransform* bar = engine::RectTransform::Create("TimerBar", safe->GetTransform());
    KitBuilders::Place(bar, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, kDisplayTop - 90}, {172, 24});
    // The bar is laid out in its own units and enlarged as a whole: 172 by 24 becomes 516 by 72
    // reference units.
    bar->GetTransform()->SetLocalScale({kBarScale, kBarScale, 1});
    engine::Image* green = KitBuilders::PillBar("TimerProgress", bar->GetTransform(), {172, 24}, Palette::NeedSatiety);
    // PillBar returns the fill, so the track behind it is reached through the fill's parent.
    engine::Image* track = green->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::Image>();
    track->GetRectTransform()->Stretch();
    // Put under the same track as the green fill, so both cover the same area and the progress bar
    // can work with either.
    engine::Image* red = engine::UiFactory::CreateImage("TimerProgressRed", track->GetTransform(), Palette::Danger,
                                                        KitArt::Pill(172, 24));
    red->SetRaycastTarget(false);
    for (engine::Image* fill : {green, red}) {
        fill->SetType(engine::ImageType::Simple);
        // Anchored and pivoted at the left edge, so changing the width moves only the right end.
        // The vertical stretch with a height of 0 keeps the fill as tall as the track.
        KitBuilders::Place(fill->GetRectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {172, 0});
    }
    engine::Text* time = KitBuilders::Label("Time", safe->GetTransform(), "1:00", Metrics::HeadingSize, Palette::Surface);
    KitBuilders::Place(time->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, kDisplayTop - 160}, {300, 70});
    auto* displayer = time->GetGameObject()->AddComponent<UI::Kit::Values::TimerDisplayer>();
    // Set up last, because it needs the displayer on the time text and both fills.
    bar->GetGameObject()->AddComponent<UI::Scenes::ZuzazuZoziz::TimerProgressBar>()->Setup(displayer, green, red);
}

template <class C>
void BindControl(engine::Container& container) {
    // One control object is bound under its own type, the common BubbleControl type and ITickable,
    // so all three lead to the same instance.
    container.Bind<C, BubbleControl, engine::ITickable>()
        .FromMethod([](engine::Injector& in) {
            // The grid and camera are passed as plain pointers; they belong to scene objects,
            // which have to outlive the control.
            auto control = std::make_shared<C>(*in.Resolve<Level>(), in.Resolve<engine::HexGridLayout>().get(),
                                               in.Resolve<engine::Camera>().get());
            // TryResolve makes the session manager and timer optional here, whereas the level,
            // grid and camera are resolved as required.
            control->SetPlayGate(std::make_shared<SessionPlayGate>(in.TryResolve<IMiniGameManager>(),
                                                                   in.TryResolve<TimerManager>()));
            return control;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

ZuzazuZozizInstaller::ZuzazuZozizInstaller(engine::AudioSource* fallSound, engine::AudioSource* moveSound,
                                           engine::AudioSource* matchSound)
    : _fallSound(fallSound), _moveSound(moveSound), _matchSound(matchSound) {}

void ZuzazuZozizInstaller::InstallBindings(engine::Container& container) {
    MiniGameSceneBindings::Install(container);
    // Bound under the interface for the listeners and under the concrete type as well, with a
    // single instance behind both.
    container.Bind<ZuzazuZozizAudioManager, IZuzazuZozizAudioManager>()
        .FromMethod([fall = _fallSound, move = _moveSound, match = _matchSound](engine::Injector&) {
            return std::make_shared<ZuzazuZozizAudioManager>(fall.Get(), move.Get(), match.Get());
        })
        .AsSingle()
        .NonLazy();
    // Nothing here asks for these listeners by type, so NonLazy is what gets them created.
    container.Bind<GameSoundsManager>().AsSingle().NonLazy();
    container.Bind<ZuzazuZozizAnalyticsManager>().AsSingle().NonLazy();
    container.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
}

void ZuzazuZozizLevelInstaller::InstallBindings(engine::Container& container) {
    // Changes the frame rate of the whole app, not just of this scene; without a running app the
    // step is skipped.
    if (engine::App* app = engine::App::TryCurrent()) app->SetTargetFrameRate(60);
    // The container gets its own copy of the configuration, independent of the installer, which is
    // a temporary.
    container.Bind<BubbleGameConfig>().FromInstance(std::make_shared<BubbleGameConfig>(_gameConfig));
    // The grid and camera are owned by their game objects, so the container refers to them weakly.
    // A null one is left unbound.
    if (_levelGrid) container.Bind<engine::HexGridLayout>().FromWeak(_levelGrid.Weak());
    if (_camera) container.Bind<engine::Camera>().FromWeak(_camera.Weak());
    container.Bind<BubbleAccessibleLevelItems>().FromInstance(std::make_shared<BubbleAccessibleLevelItems>(_levelItemsConfig));
    // The same level instance is initialised, ticked and disposed through the three interfaces
    // bound with it.
    container.Bind<Level, engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .FromMethod([](engine::Injector& in) {
            // The pool is resolved when the factory runs, so its installer may be installed after
            // this one.
            return std::make_shared<Level>(*in.Resolve<BubbleGameConfig>(), in.Resolve<engine::HexGridLayout>().get(),
                                           *in.Resolve<engine::Camera>(), in.Resolve<LevelItemsPool>());
        })
        .AsSingle()
        .NonLazy();
    // Exactly one control is bound for a known type. Each needs its own case, because the template
    // argument has to be fixed at compile time.
    switch (_gameConfig.controlType) {
        case ControlType::QueueGeneration: BindControl<QueueGenerationControl>(container); break;
        case ControlType::GroupsSelection: BindControl<GroupsSelectionControl>(container); break;
        case ControlType::Match3: BindControl<Match3Control>(container); break;
        case ControlType::SingleTap: BindControl<SingleTapControl>(container); break;
        // An unknown type leaves the level working without a control, and the warning is the only
        // sign of it.
        default:
            engine::Log::Warning("bubbles: no control type {}; the board takes no touches",
                                 static_cast<int>(_gameConfig.controlType));
    }
}

// Makes one prefab per look, without creating any bubble yet. The factories run later, each time a
// bubble is needed, so they capture the art, look, name and graph by value and do not depend on
// this call's locals.
BubbleAccessibleLevelItems MakeBubbleTemplates(std::shared_ptr<const BubblesArt> shared,
                                               const BubbleAccessibleLevelItemsConfig& looks) {
    BubbleAccessibleLevelItems templates;
    const auto graph = BubbleGraph(AssetsRoot());
    for (const BubbleLook& look : looks.items) {
        const std::string name = "Bubble" + std::string(ToString(look.type));
        templates.push_back({look.type, engine::Prefab{name, [shared, look, name, graph](engine::Transform* parent) {
                                 const BubblesArt& art = *shared;
                                 GameObject* root = GameObject::Create(name, parent);
                                 engine::Transform* t = root->GetTransform();
                                 // The tint is white because the look's colour is already painted
                                 // into the sprite.
                                 auto* body = SpriteChild("Body", t, art.Bubble(look.color), engine::Color::White(),
                                                          kBodyOrder);
                                 // Placed up and to the left, slightly nearer the camera than the
                                 // body, and inactive until something switches it on.
                                 SpriteChild("Shine", t, art.Shine(), engine::Color::White(), kShineOrder,
                                             {-0.25f, 0.3f, -0.01f}, 0.4f)
                                     ->GetGameObject()
                                     ->SetActive(false);
                                 auto* white = SpriteChild("WhiteRing", t, art.RingSprite(), art.Values().candidateRing,
                                                           kRingOrder, {0, 0, -0.02f});
                                 auto* yellow = SpriteChild("YellowRing", t, art.RingSprite(), art.Values().chosenRing,
                                                            kRingOrder + 1, {0, 0, -0.03f});
                                 // Both rings start hidden; the item receives them below, keyed by
                                 // highlight type.
                                 white->GetGameObject()->SetActive(false);
                                 yellow->GetGameObject()->SetActive(false);
                                 GameObject* droplets = Droplets(t, art, look.color);
                                 auto* animator = root->AddComponent<engine::Animator>();
                                 // Without a graph the animator is still added, so Setup receives
                                 // a valid component either way.
                                 if (graph) animator->SetController(graph);
                                 // Comes after the children and animator exist, since the item is
                                 // handed pointers to them.
                                 root->AddComponent<LevelItem>()->Setup(
                                     look.type, droplets,
                                     {{LevelItem::HighlightType::White, white->GetGameObject()},
                                      {LevelItem::HighlightType::Yellow, yellow->GetGameObject()}},
                                     animator, body);
                                 root->AddComponent<BubbleItemBlinkAnimation>();
                                 return root;
                             }}});
    }
    return templates;
}

// The scene objects are created before the installers run, because the installers are given
// pointers to them. A missing or bad art file throws out of here.
void BuildBubblesScene(engine::SceneBuildContext& context, const std::optional<BubbleGameConfig>& override) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = BubblesArt::Shared(root);
    // A given override replaces the configuration file entirely; the two are not merged, and the
    // file is then not read.
    const BubbleGameConfig config = override ? *override : BubbleGameConfig::Load(root);
    const auto looks = BubbleAccessibleLevelItemsConfig::Load(root);
    engine::Camera* camera = AddCamera(*art);
    auto* layout = GameObject::Create("LevelGrid")->AddComponent<engine::HexGridLayout>();
    // Adjusts the same layout that the level installer receives below, so plate and bubbles share
    // one grid.
    AddPlate(*art, *layout, *camera, config);
    // An empty parent that is handed to the pool installer.
    GameObject* pool = GameObject::Create("Bubbles");
    GameObject* sounds = GameObject::Create("BubblesAudio");
    engine::AudioSource* fall = Sound(sounds->GetTransform(), root, ZuzazuZozizInstaller::AUDIO_FALL);
    engine::AudioSource* move = Sound(sounds->GetTransform(), root, ZuzazuZozizInstaller::AUDIO_MOVE);
    engine::AudioSource* match = Sound(sounds->GetTransform(), root, ZuzazuZozizInstaller::AUDIO_MATCH);
    AddDisplay();
    auto& container = context.container;
    // The three sources have the same type, so the compiler would not notice a wrong order; it
    // must be fall, move, match.
    container.Install(ZuzazuZozizInstaller(fall, move, match));
    container.Install(ZuzazuZozizLevelInstaller(config, layout, camera, MakeBubbleTemplates(art, looks)));
    container.Install(LevelItemsPoolInstaller(pool->GetTransform()));
    container.Install(TimerInstaller());
    container.Install(ScoresInstaller());
    container.Install(GameDirectorInstaller());
}

// The configuration is captured by value because the scene is built later. Without one, each build
// reads the file again.
void RegisterBubblesScene(std::optional<BubbleGameConfig> config) {
    engine::SceneRegistry::Register(std::string(kSceneName),
                                    [config](engine::SceneBuildContext& context) { BuildBubblesScene(context, config); });
}

namespace {
// Runs before main when this object file is linked in, so the scene can be found by name without a
// call from elsewhere. The returned true just gives the constant a value.
const bool registered = [] {
    RegisterBubblesScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::ZuzazuZoziz
