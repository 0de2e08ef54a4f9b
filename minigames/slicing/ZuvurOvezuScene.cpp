/*
 * Builds the slicing game's scene in code: a builder function is registered under the scene's name
 * and runs with the container the scene is built for. It first loads the art, item templates and
 * stages, then creates the camera, room, throw markers, pointer trail and canvas, and finally
 * installs the game's services. The helpers in the unnamed namespace each make one group of
 * objects and return the component that a later step needs. Those components reach the game logic
 * through installer constructors, so an object has to exist before the installer that takes it.
 * Positions and sizes of the 3D part come from the art's layout values, while the canvas measures
 * are written here.
 */
#include "minigames/slicing/ZuvurOvezuScene.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/ILocalization.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/utils/timescale/TimeScaleInstaller.h"
#include "minigames/slicing/CameraBoundsAdjuster.h"
#include "minigames/slicing/GameInstallers.h"
#include "minigames/slicing/StagesConfig.h"
#include "minigames/slicing/StuffItemSpawnPoint.h"
#include "minigames/slicing/StuffItemTargetPoint.h"
#include "minigames/slicing/StuffItemsConfig.h"
#include "minigames/slicing/StuffItemsPoolInstaller.h"
#include "minigames/slicing/ZuvurOvezuArt.h"
#include "minigames/slicing/ZuvurOvezuInstaller.h"
#include "minigames/slicing/scores/ScoresInstallers.h"
#include "minigames/slicing/tutorial/TutorialInstaller.h"
#include "minigames/slicing/tutorial/TutorialPointerWrapper.h"
#include "minigames/slicing/ui/ComboText.h"
#include "minigames/slicing/ui/ExitButton.h"
#include "minigames/slicing/ui/HitPoints.h"
#include "minigames/slicing/ui/Intro.h"
#include "minigames/slicing/ui/Scores.h"
#include "minigames/slicing/ui/ZuvurOvezuUI.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::GameObject;
using engine::Vector3;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Below the root screens (10), so the header and the modals stay over the game.
constexpr int kDisplaySortingOrder = 5;

// The English texts of assets/localization/en.json in the player's language; the fallback when none is loaded.
struct Texts {
    // May be null: the builder fills it with TryResolve, which is allowed to find no localization
    // service.
    std::shared_ptr<engine::ILocalization> localization;
    std::string operator()(std::string_view key, const char* fallback) const {
        // A missing service and a missing key end the same way, in the fallback, so a text is
        // never blank for lack of a translation. For example, without "zuvurOvezu.best" the result
        // is "Best {0}", placeholder included. The fallback must not be null, as std::string
        // cannot be made from a null pointer.
        return localization && localization->HasKey(key) ? localization->Get(key) : std::string(fallback);
    }
};

// Takes the assets folder from the running app's catalog. Without an app it throws
// std::logic_error, so the scene cannot be built before the app exists.
std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the slicing game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

// Creates the orthographic camera that the markers, pointer, raycasts, slicing and display all
// share. Its orthographic size is half the visible height: the layout's default of 9 shows 18
// world units from bottom to top.
engine::Camera* AddCamera(const ZuvurOvezuArt& art) {
    const auto& l = art.Values();
    GameObject* go = GameObject::Create("SlicingCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition(l.cameraAt);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(l.cameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(l.background);
    camera->SetNearClipPlane(0.3f);
    // The far plane is measured from the camera, like backdropDepth, so it must stay the larger of
    // the two or the backdrop is clipped. The defaults are 40 and 24.
    camera->SetFarClipPlane(l.cameraFar);
    return camera;
}

// Adds the light, the ambient colour and the backdrop behind the play area.
void AddRoom(const ZuvurOvezuArt& art) {
    const auto& l = art.Values();
    GameObject* sun = GameObject::Create("Sun");
    // The direction points right, down and away from the camera, so the faces turned towards the
    // player are lit, a little from the upper left.
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.25f, -0.5f, 0.83f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(1.0f);
    // Ambient light is a global render setting rather than part of an object, so it does not go
    // away with the sun object.
    engine::RenderSettings::SetAmbientLight(engine::Color(0.5f, 0.47f, 0.44f));
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->GetTransform()->SetPosition(l.cameraAt + Vector3{0, 0, l.backdropDepth});
    // The mesh is made larger than the view so that its edges stay outside the window. With size 9
    // it is 36 by 27 units against a view 18 high, which covers windows up to twice as wide as
    // they are high; beyond that the background colour shows at the sides.
    backdrop->AddComponent<engine::MeshFilter>()->SetSharedMesh(art.BackdropMesh(l.cameraSize * 4, l.cameraSize * 3));
    backdrop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("VertexColor"));
}

// Turns the layout's spawn and target points into marker objects and gathers them, with the camera
// and the depth values, into the settings for SpawningInstaller.
SpawningSettings AddMarkers(const ZuvurOvezuArt& art, engine::Camera* camera) {
    const auto& l = art.Values();
    SpawningSettings s;
    s.camera = camera;
    // The markers hang under anchors at the view's bottom and top edges, so the throws fit the window's shape.
    const float depth = -l.cameraAt.z;
    // Makes one empty object that CameraBoundsAdjuster keeps on the given edge of the view. The
    // depth is the distance from the camera to the plane z = 0, which is 10 for a camera at z =
    // -10.
    auto anchor = [&](const char* name, CameraBoundsAdjuster::Side side) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<CameraBoundsAdjuster>()->Setup(camera, depth, side, true);
        return go->GetTransform();
    };
    engine::Transform* bottom = anchor("BottomEdge", CameraBoundsAdjuster::Side::Bottom);
    engine::Transform* top = anchor("TopEdge", CameraBoundsAdjuster::Side::Top);
    for (const auto& [point, at] : l.spawnPoints) {
        GameObject* go = GameObject::Create("Spawn" + std::to_string(static_cast<int>(point)), bottom);
        // The layout gives points relative to the view's centre, while the marker needs an offset
        // from the bottom edge, which lies cameraSize lower. With size 9, a point at y = -10
        // becomes local y = -1, one unit below the visible area.
        go->GetTransform()->SetLocalPosition({at.x, at.y + l.cameraSize, 0});
        auto* marker = go->AddComponent<StuffItemSpawnPoint>();
        marker->Setup(point);
        s.spawnPoints.push_back(marker);
    }
    for (const auto& [point, at] : l.targetPoints) {
        GameObject* go = GameObject::Create("Target" + std::to_string(static_cast<int>(point)), top);
        // The same conversion from the top edge, with the sign reversed: with size 9, a point at y
        // = 5 becomes local y = -4, four units below the top.
        go->GetTransform()->SetLocalPosition({at.x, at.y - l.cameraSize, 0});
        auto* marker = go->AddComponent<StuffItemTargetPoint>();
        marker->Setup(point);
        s.targetPoints.push_back(marker);
    }
    // Placed now too, for anything that reads them before the first frame.
    bottom->GetGameObject()->GetComponent<CameraBoundsAdjuster>()->Adjust();
    top->GetGameObject()->GetComponent<CameraBoundsAdjuster>()->Adjust();
    s.deactivationHeight = l.deactivationHeight;
    s.layerSize = l.layerSize;
    s.layerMinDepth = l.layerMinDepth;
    s.layerMaxDepth = l.layerMaxDepth;
    return s;
}

// Creates the streak that follows the pointer. It starts inactive and is handed to
// UserPointerInstaller.
engine::TrailRenderer* AddTrail(const ZuvurOvezuArt& art) {
    const auto& l = art.Values();
    GameObject* go = GameObject::Create("PointerTrail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->SetTime(l.trailTime);
    trail->SetMinVertexDistance(0.05f);
    trail->SetWidth(l.trailWidth, 0);
    // The tail keeps the trail's own colour and loses only its alpha, so it fades out without
    // shifting towards black, while its width narrows to zero.
    trail->SetColors(l.trail, engine::Color(l.trail.r, l.trail.g, l.trail.b, 0));
    go->SetActive(false);
    return trail;
}

// Puts a sound on its own child object of the owner. A null clip is accepted and leaves a source
// with nothing assigned; play-on-awake is off, so the sound waits until it is asked for.
engine::AudioSource* Sound(GameObject* owner, const char* name, std::shared_ptr<engine::AudioClip> clip) {
    GameObject* go = GameObject::Create(name, owner->GetTransform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (clip) source->SetClip(std::move(clip));
    return source;
}

// Builds the start card with its title, fruit row, three hint lines and tap prompt, then gives the
// Intro component its sounds and button.
UI::Scenes::ZuvurOvezu::Intro* AddIntro(const ZuvurOvezuArt& art, engine::Canvas* canvas, const Texts& text) {
    const engine::Vector2 size{820, 760};
    engine::Image* card = KitBuilders::Card("Intro", canvas->GetTransform(), size, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    engine::Text* title = KitBuilders::Title("Title", card->GetTransform(), text("zuvurOvezu.intro.title", "Slice the fruit!"), Palette::Ink);
    KitBuilders::Place(title->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {760, 120});
    const char32_t fruit[] = {U'\U0001F349', U'\U0001F34E', U'\U0001F34A', U'\U0001F95D'};
    for (int i = 0; i < 4; ++i) {
        engine::Image* icon = KitBuilders::EmojiImage("Fruit" + std::to_string(i), card->GetTransform(), fruit[i], 110);
        // Four icons 130 apart starting at -195 land at -195, -65, 65 and 195, which centres the
        // row. Changing the number of icons means changing the start as well.
        KitBuilders::Place(icon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                           {-195.0f + 130.0f * static_cast<float>(i), -250}, {110, 110});
    }
    struct Line {
        char32_t icon;
        std::string text;
    };
    const Line lines[] = {{U'\u270B', text("zuvurOvezu.intro.swipe", "Swipe across to cut")},
                          {U'\U0001F4A3', text("zuvurOvezu.intro.bomb", "A bomb costs a heart")},
                          {U'\u2728', text("zuvurOvezu.intro.melon", "Rub the golden melon")}};
    for (int i = 0; i < 3; ++i) {
        // Rows are measured down from the card's top, at -380, -470 and -560. The tap prompt fills
        // 630 to 720 below the top, so a fourth row centred at 650 would run into it.
        const float y = -380.0f - 90.0f * static_cast<float>(i);
        engine::Image* icon = KitBuilders::EmojiImage("LineIcon" + std::to_string(i), card->GetTransform(), lines[i].icon, 72);
        KitBuilders::Place(icon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-280, y}, {72, 72});
        engine::Text* label = KitBuilders::Label("Line" + std::to_string(i), card->GetTransform(), lines[i].text,
                                                 Metrics::BodySize, Palette::Ink, engine::TextAnchor::MiddleLeft);
        KitBuilders::Place(label->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {-220, y}, {560, 80});
    }
    engine::Text* tap = KitBuilders::Label("TapToStart", card->GetTransform(), text("zuvurOvezu.intro.tap", "Tap to start"), Metrics::HeadingSize,
                                           Palette::AccentDeep);
    KitBuilders::Place(tap->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 90});
    // The button sits on the card itself, so a tap anywhere on the card counts, not just one on
    // the prompt.
    auto* button = card->GetGameObject()->AddComponent<engine::Button>();
    card->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* intro = card->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::Intro>();
    // The sounds hang under the canvas beside the card, not inside it, so deactivating the card
    // does not deactivate them.
    GameObject* sounds = GameObject::Create("IntroSounds", canvas->GetTransform());
    intro->Setup(Sound(sounds, "Appearance", art.Appearance()), Sound(sounds, "Gong", art.Gong()), button);
    return intro;
}

// The score with the best score under the header's coins, the three hit-point bars at the left, the exit
// button at the right, the combo text and the hint's hand.
TutorialPointerWrapper* AddDisplay(engine::Canvas* canvas, engine::Camera* camera, const Texts& text) {
    canvas->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::ZuvurOvezuUI>();
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    // Only the top inset is applied, since the score row is the part placed against the screen's
    // top edge.
    safe->GetGameObject()->AddComponent<UI::Kit::Layout::SafeAreaView>()->Setup({UI::Kit::Layout::Side::Top});
    // The shared height of the score, the hit-point bars and the exit button, measured down from
    // the top of the safe area. Change it here to move them together.
    constexpr float row = -270;

    engine::Text* score = KitBuilders::Title("Score", safe->GetTransform(), "0", Palette::OnAccent);
    KitBuilders::Place(score->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, row}, {420, 110});
    engine::Text* best = KitBuilders::Label("BestScore", safe->GetTransform(), "Best 0", Metrics::CaptionSize,
                                            Palette::OnAccentSoft);
    KitBuilders::Place(best->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, row - 80}, {420, 60});
    // Only buttons catch touches: a swipe may start over the score.
    score->SetRaycastTarget(false);
    best->SetRaycastTarget(false);
    // The best-score text is passed with its {0} still in place, so a translation has to keep that
    // placeholder.
    safe->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::Scores>()->Setup(score, best, text("zuvurOvezu.best", "Best {0}"));

    std::vector<engine::Image*> bars;
    for (int i = 0; i < 3; ++i) {
        engine::Image* fill = KitBuilders::PillBar("HitPoint" + std::to_string(i), safe->GetTransform(),
                                                   {96, Metrics::BarHeight}, Palette::Danger);
        // PillBar returns the inner fill, whose parent is the track. The track is what gets
        // placed, because moving the fill would shift it inside its own bar.
        auto* track = fill->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::RectTransform>();
        // The pivot is on the left edge, so bars 96 wide at steps of 112 leave gaps of 16,
        // starting at the margin.
        KitBuilders::Place(track, {0, 1}, {0, 1}, {0, 0.5f},
                           {Metrics::Margin + 112.0f * static_cast<float>(i), row}, {96, Metrics::BarHeight});
        fill->SetRaycastTarget(false);
        // Track and fill both have to let touches through, or a swipe starting on a bar would be
        // caught by it.
        if (auto* trackImage = track->GetGameObject()->GetComponent<engine::Image>()) trackImage->SetRaycastTarget(false);
        // The list runs from left to right, so index 0 is the leftmost bar.
        bars.push_back(fill);
    }
    safe->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::HitPoints>()->Setup(bars);

    engine::Button* exit = KitBuilders::EmojiIconButton("ExitButton", safe->GetTransform(), U'\u2716', Palette::Surface);
    // The pivot is the button's centre, so half its width is added to the margin to leave its
    // right edge exactly one margin from the side.
    KitBuilders::Place(exit->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-Metrics::Margin - Metrics::IconButton / 2, row}, {Metrics::IconButton, Metrics::IconButton});
    exit->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::ExitButton>();

    engine::Text* comboText = KitBuilders::Title("Combo", canvas->GetTransform(), "Combo \u00D72", Palette::CoinGold);
    KitBuilders::Place(comboText->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 110});
    comboText->SetRaycastTarget(false);
    // The sparkles are a child of the combo text, so they move with it wherever it is shown.
    engine::RectTransform* sparkleRect = engine::RectTransform::Create("Sparkles", comboText->GetTransform());
    KitBuilders::Place(sparkleRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* sparkles = sparkleRect->GetGameObject()->AddComponent<engine::ParticleSystem>();
    auto& main = sparkles->Main();
    // With no play on awake, no loop and a zero emission rate, each play gives just the single
    // burst of 18 particles at time 0.
    main.playOnAwake = false;
    main.loop = false;
    main.duration = 0.3f;
    main.startLifetime = {0.4f, 0.8f};
    // Speeds, sizes and the radius are in canvas units, hence the large numbers: a particle
    // travels between 260 × 0.4 = 104 and 520 × 0.8 = 416 units.
    main.startSpeed = {260, 520};
    main.startSize = {22, 44};
    main.startColor = engine::MinMaxGradient(Palette::Sparkle, Palette::CoinGold);
    sparkles->Emission().rateOverTime = 0;
    sparkles->Emission().bursts = {{0, 18, 1, 0.01f}};
    sparkles->Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    sparkles->Shape().radius = 60;
    sparkles->ColorOverLifetime().enabled = true;
    sparkleRect->GetGameObject()->AddComponent<engine::UiParticles>()->SetSprite(UI::Kit::Style::KitArt::Sparkle(48));
    comboText->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::ComboText>()->Setup(
        comboText, sparkles, camera, text("zuvurOvezu.combo", "Combo \u00D7{0}"));

    engine::RectTransform* pointerRect = engine::RectTransform::Create("TutorialPointer", canvas->GetTransform());
    KitBuilders::Place(pointerRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::Image* hand = KitBuilders::EmojiImage("Hand", pointerRect->GetTransform(), U'\U0001F446', 150);
    // The hand's pivot is its top centre, so the upward-pointing fingertip, not the middle of the
    // picture, sits on the pointer's position.
    KitBuilders::Place(hand->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {150, 150});
    hand->SetRaycastTarget(false);
    auto* pointer = pointerRect->GetGameObject()->AddComponent<TutorialPointerWrapper>();
    pointer->Setup(hand, camera);
    // The hand starts hidden; the returned wrapper goes to TutorialInstaller.
    pointerRect->GetGameObject()->SetActive(false);
    return pointer;
}

}  // namespace

// Builds the whole scene into the given context. Art, items and stages are loaded before the
// camera, room and canvas are made, so a load that throws leaves none of those behind.
void BuildZuvurOvezuScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = ZuvurOvezuArt::Shared(root);
    const auto& l = art->Values();
    engine::LayerMask::SetLayerName(ZuvurOvezuArt::kItemsLayer, "StuffItems");
    auto items = art->MakeItemsConfig();
    // Stages are loaded against the item templates, so the items configuration has to be made
    // first.
    auto stages = StagesSetConfig::Load(root / ZuvurOvezuArt::kStagesPath, *items);

    engine::Camera* camera = AddCamera(*art);
    AddRoom(*art);
    SpawningSettings spawning = AddMarkers(*art, camera);
    GameObject* pool = GameObject::Create("ItemsPool");
    engine::TrailRenderer* trail = AddTrail(*art);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SlicingDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    // Resolved without insisting on a result, so the scene also builds with no localization bound
    // and then shows the English fallbacks.
    const Texts text{context.container.TryResolve<engine::ILocalization>()};
    TutorialPointerWrapper* pointer = AddDisplay(canvas, camera, text);
    UI::Scenes::ZuvurOvezu::Intro* intro = AddIntro(*art, canvas, text);
    ::Services::Bootstrap::EventSystemInstaller::CreateIn(context.container);

    auto& c = context.container;
    c.Install(ZuvurOvezuInstaller());
    c.Install<Utils::TimeScale::TimeScaleInstaller>();
    c.Install(StuffItemsPoolInstaller(items, pool->GetTransform(), l.itemsPerTemplate));
    // The settings are moved into the installer and must not be read after this line.
    c.Install(SpawningInstaller(std::move(spawning)));
    c.Install(StagesInstaller(stages));
    c.Install(UserPointerInstaller(camera, l.pointerPlaneDistance, trail));
    // The raycast takes a bit mask, not a layer number: 1 << 8 is 256, which selects layer 8
    // alone. The same constant names the layer above, so both stay in step.
    c.Install(StuffRaycastInstaller(camera, 1 << ZuvurOvezuArt::kItemsLayer));
    c.Install(SlicingInstaller(camera));
    c.Install(GameplayEventsQualifiersInstaller());
    c.Install(ScoresInstaller());
    c.Install(HitPointsInstaller());
    c.Install(PropertiesImpactInstaller());
    c.Install(AnalyticsInstaller());
    c.Install(GameDirectorInstaller(intro));
    c.Install(TutorialInstaller(pointer));
}

// Has external linkage, unlike the helpers above, so code elsewhere can register the scene
// explicitly.
void RegisterZuvurOvezuScene() { engine::SceneRegistry::Register(std::string(kSceneName), &BuildZuvurOvezuScene); }

namespace {
// The initialiser runs during static initialisation, which registers the scene without a call from
// elsewhere. The order relative to other source files is not fixed, so Register must not depend on
// their globals being ready. The value itself only gives the lambda something to initialise.
const bool registered = [] {
    RegisterZuvurOvezuScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::ZuvurOvezu
