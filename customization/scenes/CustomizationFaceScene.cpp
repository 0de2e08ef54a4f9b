/*
 * Assembles the customization scene in a fixed order: the camera, then the sun, whose light is
 * handed to the pet setup, then the event system. The camera and pet steps add their installers to
 * the context's container as they go. Registration only stores the builder, so nothing is created
 * until the scene registry calls it.
 */
#include "customization/scenes/CustomizationFaceScene.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneRegistry.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "pet/customization/PreviewCustomizationManagerInstaller.h"

namespace Game::Customization::Scenes {
namespace {

using engine::Color;
using engine::GameObject;

// Half the visible height on a 16:9 phone, in units at the pet: its head and a hat on it, not the room.
constexpr float kFaceCameraSize = 13.0f;
// Level with the upper face, so a hat has room above the head.
constexpr float kCameraHeight = 3.5f;
// The camera is orthographic, so this distance does not change how large the pet looks;
// kFaceCameraSize does that.
constexpr float kCameraDistance = 40.0f;
// Lies between the origin and the camera, at z 30 against the camera's 40, and half a unit below
// its height.
const engine::Vector3 kUserTargetRest{0, 3.0f, 30};

void AddCamera(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("CustomizationCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, kCameraHeight, kCameraDistance});
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(Color(0.93f, 0.88f, 0.96f));
    go->AddComponent<::Services::Screen::CameraAdjuster>(kFaceCameraSize);
    context.container.Install(*go->AddComponent<::Services::Bootstrap::GameplayCameraInstaller>());
}

engine::Light* AddLight() {
    GameObject* go = GameObject::Create("Sun");
    // Points down and towards -z, the way the camera looks, so the light falls on the side of the
    // pet that the camera sees.
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -0.5f, -0.8f}));
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.94f));
    light->SetIntensity(0.95f);
    engine::RenderSettings::SetAmbientLight(Color(0.45f, 0.43f, 0.47f));
    return light;
}

void AddPet(engine::SceneBuildContext& context, engine::Light* light) {
    // If the core pet setup fails there is nothing to dress, so the preview manager is left out
    // too; the rest of the scene is still built.
    if (!Home::AddPetCore(context, light, kUserTargetRest)) return;
    context.container.Install<Quorbeline::View::Customization::PreviewCustomizationManagerInstaller>();
}

}  // namespace

void BuildCustomizationFaceScene(engine::SceneBuildContext& context) {
    AddCamera(context);
    AddPet(context, AddLight());
    Home::AddEventSystem(context);
}

void RegisterCustomizationFaceScene() {
    engine::SceneRegistry::Register(std::string(kCustomizationFaceSceneName), &BuildCustomizationFaceScene);
}

}  // namespace Game::Customization::Scenes
