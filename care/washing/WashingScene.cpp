/*
 * Builds the washing scene's own objects in three separate steps. BindCamera publishes the home
 * camera under the washing id, CreateFoam lays out the bubbles with their particle systems, and
 * CreateStrip makes the canvas with the soap shelf. CreateStrip looks the camera up under that id,
 * so BindCamera has to run first on the same context; CreateFoam depends on neither.
 */
#include "care/washing/WashingScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "care/washing/BubbleView.h"
#include "care/washing/SoapItem.h"
#include "care/washing/WashingSceneCamera.h"
#include "care/washing/WashingUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "pet/washing/SoapProvider.h"
#include "pet/washing/SoapProviderInstaller.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Care::Washing {
namespace {

using Game::Services::Washing::SoapType;

// Above the tab bar and the gauges, under the pet's chin.
constexpr float kStripBottom = 215;
constexpr engine::Vector2 kStripSize{1000, 300};

// A bubble of foam: an opaque disc, darker towards its rim so neighbours stay apart, with a shine at
// the top left; the bubble's colour tints it.
std::shared_ptr<engine::Material> BubbleMaterial() {
    // Made on the first call and kept in the static, so the texture is drawn once and the soaps'
    // particle systems share one material.
    static const std::shared_ptr<engine::Material> material = [] {
        constexpr int kSide = 64;
        auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Maps pixel centres to a square from -1 to 1: x = 0 gives 0.5 / 32 - 1, about
                // -0.98, and x = 63 gives about 0.98.
                const float dx = (x + 0.5f) / (kSide / 2.0f) - 1.0f, dy = (y + 0.5f) / (kSide / 2.0f) - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Opaque up to r = 1 - 1/12, about 0.92, then fading to clear at r = 1, which
                // softens the edge. In the corners the value is negative and clamps to 0.
                const float alpha = engine::Mathf::Clamp01((1.0f - r) * 12.0f);
                // The shine is centred on (-0.35, 0.35) and fades to nothing 0.25 away from it.
                const float sx = dx + 0.35f, sy = dy - 0.35f;
                const float shine = engine::Mathf::Clamp01(1.0f - std::sqrt(sx * sx + sy * sy) / 0.25f);
                const float shade = engine::Mathf::Lerp(1.0f, 0.78f, engine::Mathf::SmoothStep(0.55f, 1.0f, r));
                // Full shine gives white whatever the shade; without shine the shade is kept.
                const float v = engine::Mathf::Lerp(shade, 1.0f, shine);
                texture->SetPixel(x, y, engine::Color(v, v, v, alpha));
            }
        texture->Apply();
        auto m = std::make_shared<engine::Material>("Particles");
        m->SetMainTexture(texture);
        m->SetColor(engine::Color::White());
        return m;
    }();
    return material;
}

}  // namespace

void WashingScene::BindCamera(engine::SceneBuildContext& context) {
    using ::Services::Bootstrap::GameplayCameraInstaller;
    auto camera = context.container.TryResolve<engine::Camera>(std::string(GameplayCameraInstaller::kCameraId));
    if (!camera) {
        engine::Log::Error("The washing scene has no camera on the pet: soaps do not follow the finger");
        return;
    }
    // Bound weakly, so this scene's container does not keep the camera alive.
    context.container.Bind<engine::Camera>().FromWeak(std::weak_ptr<engine::Camera>(camera)).WithId(kCameraId);
}

engine::Ref<FoamView> WashingScene::CreateFoam() {
    auto* object = engine::GameObject::Create("Foam");
    auto* foam = object->AddComponent<FoamView>();
    std::vector<engine::Ref<BubbleView>> bubbles;
    // Rows offset by half a step, so the bubbles pack like a honeycomb.
    const float rowStep = kBubbleSpacing * 0.866f;
    // 5.5 / 0.606 is about 9.07, so nine rows fit on either side of the middle one, the top one at
    // y = 5.46.
    const int rows = static_cast<int>(kFoamRadius / rowStep);
    for (int row = -rows; row <= rows; ++row) {
        const float y = static_cast<float>(row) * rowStep;
        // Compared with 0 because an odd negative row gives -1, not 1; testing for 1 would leave
        // the rows below the nose unshifted.
        const float shift = (row % 2 == 0) ? 0 : kBubbleSpacing * 0.5f;
        // The extra column is for the shifted rows: 5.5 / 0.7 gives 7, but in the row next to the
        // middle column -8 lands at x = -5.25, still inside the disc.
        const int columns = static_cast<int>(kFoamRadius / kBubbleSpacing) + 1;
        for (int column = -columns; column <= columns; ++column) {
            const float x = static_cast<float>(column) * kBubbleSpacing + shift;
            // The lower cut drops whole rows: row -5 at y = -3.03 stays, row -6 at y = -3.64 goes.
            if (x * x + y * y > kFoamRadius * kFoamRadius || y < -kFoamBelowNose) continue;
            auto* child = engine::GameObject::Create("Bubble");
            child->GetTransform()->SetParent(object->GetTransform(), false);
            child->GetTransform()->SetLocalPosition({x, y, 0});
            bubbles.emplace_back(child->AddComponent<BubbleView>());
        }
    }
    foam->SetBubbleViews(std::move(bubbles));
    foam->SetRroundness();
    std::vector<SoapTypeToParticleSystem> systems;
    // Counts on Potion being the last soap type; one added after it would get no particle system.
    for (int type = 0; type <= static_cast<int>(SoapType::Potion); ++type) {
        auto* child = engine::GameObject::Create("Bubbles");
        child->GetTransform()->SetParent(object->GetTransform(), false);
        child->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(BubbleMaterial());
        auto* system = child->AddComponent<engine::ParticleSystem>();
        // The system neither starts nor emits by itself, since its particles come from the foam
        // view, one for each bubble.
        system->Main().playOnAwake = false;
        system->Emission().enabled = false;
        systems.push_back({static_cast<SoapType>(type), engine::Ref<engine::ParticleSystem>(system)});
    }
    foam->SetParticleSystems(std::move(systems));
    return engine::Ref<FoamView>(foam);
}

WashingUI* WashingScene::CreateStrip(engine::SceneBuildContext& context) {
    // Looked up before anything is created, so a scene without the camera is left with no
    // half-built strip. A soap provider that is already bound is kept.
    auto washingCamera = context.container.TryResolve<engine::Camera>(kCameraId);
    if (!washingCamera) return nullptr;

    // The bars and their pictures live with this scene.
    if (!context.container.HasBinding<Game::Services::Washing::SoapProvider>())
        context.container.Install<Game::Services::Washing::SoapProviderInstaller>();
    auto* cameras = engine::GameObject::Create("WashingStripCamera")->AddComponent<WashingSceneCamera>();
    cameras->Setup(washingCamera.get());

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("WashingCanvas", kStripSortingOrder,
                                                             UI::Kit::Style::Metrics::ReferenceResolution,
                                                             UI::Kit::Style::Metrics::ReferenceMatch);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // The canvas is drawn by the strip's camera, and the same camera goes to the washing UI below,
    // so the two have to stay in step.
    canvas->SetWorldCamera(cameras->StripCamera());
    canvas->SetPlaneDistance(kStripPlaneDistance);
    auto* shelf = UI::Components::Shelf::Create("SoapShelf", canvas->GetTransform(), kStripSize);
    UI::Kit::Style::KitBuilders::Place(shelf->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0},
                                       {0.5f, 0}, {0.5f, 0}, {0, kStripBottom}, kStripSize);
    auto* ui = canvas->GetGameObject()->AddComponent<WashingUI>();
    ui->Setup(shelf, SoapItem::Template(), cameras->StripCamera());
    return ui;
}

}  // namespace Game::Care::Washing
