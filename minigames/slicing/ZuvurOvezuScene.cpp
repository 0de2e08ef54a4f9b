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
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/utils/timescale/TimeScaleInstaller.h"
#include "minigames/slicing/GameInstallers.h"
#include "minigames/slicing/StagesConfig.h"
#include "minigames/slicing/StuffItemSpawnPoint.h"
#include "minigames/slicing/StuffItemTargetPoint.h"
#include "minigames/slicing/StuffItemsConfig.h"
#include "minigames/slicing/StuffItemsPoolInstaller.h"
#include "minigames/slicing/ZuvurOvezuArt.h"
#include "minigames/slicing/ZuvurOvezuInstaller.h"
#include "minigames/slicing/ui/Intro.h"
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

std::filesystem::path AssetsRoot() {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the slicing game needs a running app");
    return app->Extension<engine::AssetCatalog>().Root();
}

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
    camera->SetFarClipPlane(l.cameraFar);
    return camera;
}

void AddRoom(const ZuvurOvezuArt& art) {
    const auto& l = art.Values();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.25f, -0.5f, 0.83f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(1.0f);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.5f, 0.47f, 0.44f));
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->GetTransform()->SetPosition(l.cameraAt + Vector3{0, 0, l.backdropDepth});
    backdrop->AddComponent<engine::MeshFilter>()->SetSharedMesh(art.BackdropMesh(l.cameraSize * 4, l.cameraSize * 3));
    backdrop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("VertexColor"));
}

SpawningSettings AddMarkers(const ZuvurOvezuArt& art, engine::Camera* camera) {
    const auto& l = art.Values();
    SpawningSettings s;
    s.camera = camera;
    GameObject* markers = GameObject::Create("Markers");
    for (const auto& [point, at] : l.spawnPoints) {
        GameObject* go = GameObject::Create("Spawn" + std::to_string(static_cast<int>(point)), markers->GetTransform());
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* marker = go->AddComponent<StuffItemSpawnPoint>();
        marker->Setup(point);
        s.spawnPoints.push_back(marker);
    }
    for (const auto& [point, at] : l.targetPoints) {
        GameObject* go = GameObject::Create("Target" + std::to_string(static_cast<int>(point)), markers->GetTransform());
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* marker = go->AddComponent<StuffItemTargetPoint>();
        marker->Setup(point);
        s.targetPoints.push_back(marker);
    }
    s.deactivationHeight = l.deactivationHeight;
    s.layerSize = l.layerSize;
    s.layerMinDepth = l.layerMinDepth;
    s.layerMaxDepth = l.layerMaxDepth;
    return s;
}

engine::TrailRenderer* AddTrail(const ZuvurOvezuArt& art) {
    const auto& l = art.Values();
    GameObject* go = GameObject::Create("PointerTrail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->SetTime(l.trailTime);
    trail->SetMinVertexDistance(0.05f);
    trail->SetWidth(l.trailWidth, 0);
    trail->SetColors(l.trail, engine::Color(l.trail.r, l.trail.g, l.trail.b, 0));
    go->SetActive(false);
    return trail;
}

engine::AudioSource* Sound(GameObject* owner, const char* name, std::shared_ptr<engine::AudioClip> clip) {
    GameObject* go = GameObject::Create(name, owner->GetTransform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (clip) source->SetClip(std::move(clip));
    return source;
}

UI::Scenes::ZuvurOvezu::Intro* AddIntro(const ZuvurOvezuArt& art) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SlicingDisplay", kDisplaySortingOrder,
                                                             Metrics::ReferenceResolution, Metrics::ReferenceMatch);
    const engine::Vector2 size{820, 760};
    engine::Image* card = KitBuilders::Card("Intro", canvas->GetTransform(), size, Palette::Surface);
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    engine::Text* title = KitBuilders::Title("Title", card->GetTransform(), "Slice the fruit!", Palette::Ink);
    KitBuilders::Place(title->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {760, 120});
    const char32_t fruit[] = {U'\U0001F349', U'\U0001F34E', U'\U0001F34A', U'\U0001F95D'};
    for (int i = 0; i < 4; ++i) {
        engine::Image* icon = KitBuilders::EmojiImage("Fruit" + std::to_string(i), card->GetTransform(), fruit[i], 110);
        KitBuilders::Place(icon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                           {-195.0f + 130.0f * static_cast<float>(i), -250}, {110, 110});
    }
    struct Line {
        char32_t icon;
        const char* text;
    };
    const Line lines[] = {{U'\u270B', "Swipe across to cut"},
                          {U'\U0001F4A3', "A bomb costs a heart"},
                          {U'\u2728', "Rub the golden melon"}};
    for (int i = 0; i < 3; ++i) {
        const float y = -380.0f - 90.0f * static_cast<float>(i);
        engine::Image* icon = KitBuilders::EmojiImage("LineIcon" + std::to_string(i), card->GetTransform(), lines[i].icon, 72);
        KitBuilders::Place(icon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-280, y}, {72, 72});
        engine::Text* text = KitBuilders::Label("Line" + std::to_string(i), card->GetTransform(), lines[i].text,
                                                Metrics::BodySize, Palette::Ink, engine::TextAnchor::MiddleLeft);
        KitBuilders::Place(text->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {-220, y}, {560, 80});
    }
    engine::Text* tap = KitBuilders::Label("TapToStart", card->GetTransform(), "Tap to start", Metrics::HeadingSize,
                                           Palette::AccentDeep);
    KitBuilders::Place(tap->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 90});
    auto* button = card->GetGameObject()->AddComponent<engine::Button>();
    card->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* intro = card->GetGameObject()->AddComponent<UI::Scenes::ZuvurOvezu::Intro>();
    GameObject* sounds = GameObject::Create("IntroSounds", canvas->GetTransform());
    intro->Setup(Sound(sounds, "Appearance", art.Appearance()), Sound(sounds, "Gong", art.Gong()), button);
    return intro;
}

void AddEventSystem(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    context.container.Install(*go->AddComponent<::Services::Bootstrap::EventSystemInstaller>());
}

}  // namespace

void BuildZuvurOvezuScene(engine::SceneBuildContext& context) {
    const std::filesystem::path root = AssetsRoot();
    const auto art = ZuvurOvezuArt::Shared(root);
    const auto& l = art->Values();
    engine::LayerMask::SetLayerName(ZuvurOvezuArt::kItemsLayer, "StuffItems");
    auto items = art->MakeItemsConfig();
    auto stages = StagesSetConfig::Load(root / ZuvurOvezuArt::kStagesPath, *items);

    engine::Camera* camera = AddCamera(*art);
    AddRoom(*art);
    SpawningSettings spawning = AddMarkers(*art, camera);
    GameObject* pool = GameObject::Create("ItemsPool");
    engine::TrailRenderer* trail = AddTrail(*art);
    UI::Scenes::ZuvurOvezu::Intro* intro = AddIntro(*art);
    AddEventSystem(context);

    auto& c = context.container;
    c.Install(ZuvurOvezuInstaller());
    c.Install<Utils::TimeScale::TimeScaleInstaller>();
    c.Install(StuffItemsPoolInstaller(items, pool->GetTransform(), l.itemsPerTemplate));
    c.Install(SpawningInstaller(std::move(spawning)));
    c.Install(StagesInstaller(stages));
    c.Install(UserPointerInstaller(camera, l.pointerPlaneDistance, trail));
    c.Install(StuffRaycastInstaller(camera, 1 << ZuvurOvezuArt::kItemsLayer));
    c.Install(SlicingInstaller(camera));
    c.Install(HitPointsInstaller());
    c.Install(GameDirectorInstaller(intro));
}

void RegisterZuvurOvezuScene() { engine::SceneRegistry::Register(std::string(kSceneName), &BuildZuvurOvezuScene); }

namespace {
const bool registered = [] {
    RegisterZuvurOvezuScene();
    return true;
}();
}  // namespace

}  // namespace Game::MiniGames::ZuvurOvezu
