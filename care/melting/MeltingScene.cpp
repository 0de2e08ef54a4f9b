/*
 * Builds the melting scene in code: camera, dish, jelly, burner and sound, all under one root
 * object. The art is registered with the catalog first, so that its addresses exist before
 * anything loads them. The jelly starts without a mesh; the services installed at the end fetch
 * the art and hand it to the Melter. A static initialiser makes the builder known to the scene
 * registry by name.
 */
#include "care/melting/MeltingScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "care/melting/Melter.h"
#include "care/melting/MeltingAssets.h"
#include "care/melting/MeltingInstaller.h"
#include "care/melting/ToolController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/layout/CameraRenderTextureAdjuster.h"
#include "ui/kit/style/Palette.h"

namespace Game::Melting {
namespace {

using engine::GameObject;
using engine::Vector3;
using UI::Kit::Style::Palette;

constexpr float kCameraSize = 2.6f;
constexpr Vector3 kCameraAt{0, 0.5f, -10};
constexpr Vector3 kJellyAt{0, 0.3f, 0};
constexpr float kBurnerScale = 0.9f;
constexpr const char* kBurnerClip = "audio/burnerLoop.wav";

// Parses the file once and reuses the result until the catalog's root changes. If loading throws,
// both statics keep their old values, so the next call tries again.
std::shared_ptr<const MeltingAssets> Art(engine::AssetCatalog& catalog) {
    static std::shared_ptr<const MeltingAssets> loaded;
    static std::filesystem::path from;
    const auto path = catalog.Root() / std::string(MeltingAssets::kAssetPath);
    if (!loaded || from != path) {
        loaded = std::make_shared<const MeltingAssets>(MeltingAssets::Load(path));
        from = path;
    }
    return loaded;
}

// The position is relative to the root, so moving the root to the scene's origin carries
// everything along.
GameObject* At(const char* name, GameObject* root, Vector3 local) {
    GameObject* go = GameObject::Create(name, root->GetTransform());
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// Unequal scaling squashes the sphere: 2.6 wide and 0.32 high looks like a flat oval from the
// front. The unlit material keeps the colour even, without shading that would show the curve.
void Dish(const char* name, GameObject* root, Vector3 at, Vector3 scale, engine::Color color) {
    GameObject* dish = At(name, root, at);
    dish->GetTransform()->SetLocalScale(scale);
    dish->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Sphere(0.5f, 48, 24));
    auto material = std::make_shared<engine::Material>("Unlit/Color");
    material->SetColor(color);
    dish->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

void BuildMeltingScene(engine::SceneBuildContext& context) {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw std::logic_error("the melting scene needs a running app");
    auto& catalog = app->Extension<engine::AssetCatalog>();
    const auto art = Art(catalog);
    art->Register(catalog);
    // Serves as the fallback when a food brings no settings of its own. The cast only satisfies
    // the binding's type: the object is shared with the cached art, so writing to it would carry
    // over into later scenes.
    context.container.Bind<MelterSettingsConfig>().FromInstance(
        std::const_pointer_cast<MelterSettingsConfig>(art->Settings()));

    GameObject* root = GameObject::Create("Melting");
    root->GetTransform()->SetPosition(kMeltingSceneOrigin);

    GameObject* cameraObject = At("MeltingCamera", root, kCameraAt);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Palette::Page);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(30);
    // Only a caller that binds a render texture gets the scene drawn into one.
    if (auto texture = context.container.TryResolve<engine::RenderTexture>()) {
        cameraObject->AddComponent<UI::Kit::Layout::CameraRenderTextureAdjuster>()->SetRenderTexture(texture);
    }

    // A dish under the jelly, seen from the front as a flat oval on a soft shadow.
    Dish("PlateShadow", root, {0, -0.7f, 0.9f}, {2.75f, 0.34f, 2.6f}, Palette::Track);
    // Sits nearer the camera than the shadow (z 0.6 against 0.9), while the shadow is 0.15 wider
    // and 0.08 lower, so a rim of it shows around the plate.
    Dish("Plate", root, {0, -0.62f, 0.6f}, {2.6f, 0.32f, 2.6f}, Palette::Surface);

    GameObject* jelly = At("Jelly", root, kJellyAt);
    jelly->AddComponent<engine::MeshFilter>();
    // Comes before the material, which refers to the shader by name.
    Melter::RegisterShader();
    jelly->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(std::string(Melter::ShaderName)));
    jelly->AddComponent<engine::MeshCollider>();
    auto* melter = jelly->AddComponent<Melter>();
    // The heat starts where the burner is parked, the same x and y that the burner is given below.
    melter->_heatPoint = ToolController::ParkPosition;

    GameObject* burner = At("Burner", root, {0, 0, -1.2f});
    burner->GetTransform()->SetLocalScale({kBurnerScale, kBurnerScale, kBurnerScale});
    burner->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::UiSprites::Emoji(U'\U0001F525', 128));
    auto* tool = burner->AddComponent<ToolController>();
    ToolController::Settings settings;
    settings.burnerOffset = {0, 0.2f, -2.4f};
    settings.circleRadius = 1.5f;
    settings.yCoef = 0.6f;
    settings.minSpeed = 6;
    // Under the plate, above the screen's hint.
    settings.restOffset = {0, -1.22f, 0};
    tool->Setup(melter, jelly->GetTransform(), camera, settings);
    // Sets a world position, unlike the local one used at creation, and takes over only x and y; z
    // stays as it is so the burner keeps its depth in front of the jelly.
    burner->GetTransform()->SetPosition(
        {ToolController::ParkPosition.x, ToolController::ParkPosition.y, burner->GetTransform()->GetPosition().z});

    auto* sound = root->AddComponent<engine::AudioSource>();
    sound->SetLoop(true);
    sound->SetPlayOnAwake(false);
    // A missing clip costs only the sound: the source is still passed on, just without a clip.
    if (auto clip = engine::AudioClip::LoadWav(catalog.Root() / kBurnerClip))
        sound->SetClip(clip);
    else
        engine::Log::Warning("the melting burner is silent: {} is missing", kBurnerClip);

    // Comes last because the installer takes pointers to components that must already exist.
    context.container.Install(MeltingInstaller(melter, tool, sound));
}

namespace {
// The variable exists so that the lambda runs during static initialisation, which registers the
// scene without any explicit call.
const bool registered = [] {
    engine::SceneRegistry::Register(std::string(kMeltingSceneName), &BuildMeltingScene);
    return true;
}();
}  // namespace

}  // namespace Game::Melting
