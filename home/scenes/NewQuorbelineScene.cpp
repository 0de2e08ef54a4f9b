#include "home/scenes/NewQuorbelineScene.h"

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/Signals.h"
#include "engine/ui/EventSystem.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "home/needs/InitialPropertiesImpactApplierInstaller.h"
#include "home/scenes/QuorbelinePlaceholder.h"
#include "pet/experience/PropertyChangeXPManagerInstaller.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Home {
namespace {

using engine::Color;
using engine::GameObject;

// Half the visible height on a 16:9 phone, in metres at the pet.
constexpr float kHomeCameraSize = 3.1f;

void AddCamera(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("GameplayCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 1.3f, -8.5f});
    go->GetTransform()->LookAt({0, 0.4f, 0});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(Color(0.8f, 0.9f, 0.84f));
    // Every phone shows the same width of the room; scenes that frame it closer drive this adjuster.
    go->AddComponent<::Services::Screen::CameraAdjuster>(kHomeCameraSize);
    context.container.Install(*go->AddComponent<::Services::Bootstrap::GameplayCameraInstaller>());
}

void AddLight() {
    GameObject* go = GameObject::Create("Sun");
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.5f, -0.65f, 0.6f}));
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    engine::RenderSettings::SetAmbientLight(Color(0.42f, 0.4f, 0.44f));
}

// A squat, toon-shaded sphere with a soft rim stands in for the pet until its body exists.
void AddPetPlaceholder() {
    GameObject* pet = GameObject::Create("Quorbeline");
    pet->AddComponent<QuorbelinePlaceholder>();
    GameObject* body = GameObject::Create("Body", pet->GetTransform());
    body->GetTransform()->SetLocalScale({1.08f, 0.92f, 1.08f});
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Icosphere(1.0f, 4));
    auto skin = std::make_shared<engine::Material>("Toon/Lit");
    skin->SetColor(Color(0.98f, 0.62f, 0.72f));
    skin->SetFloat("_RampThreshold", 0.45f);
    skin->SetFloat("_RampSmoothing", 0.55f);
    skin->SetColor("_SColor", Color(0.62f, 0.42f, 0.66f));
    skin->SetColor("_RimColor", Color(1.0f, 0.95f, 1.0f));
    skin->SetFloat("_RimIntensity", 0.3f);
    skin->SetFloat("_RimPower", 2.5f);
    skin->SetFloat("_Gloss", 0.4f);
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(skin);
}

void AddEventSystem(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    context.container.Install(*go->AddComponent<::Services::Bootstrap::EventSystemInstaller>());
}

}  // namespace

void BuildNewQuorbelineScene(engine::SceneBuildContext& context) {
    // The pet's installers will declare these; until then the home scene does.
    namespace PetSignals = Quorbeline::Signals::Generic;
    context.container.DeclareSignal<PetSignals::QuorbelineInstanceReady>().OptionalSubscriber();
    context.container.DeclareSignal<PetSignals::PropertyLevelRequireSignal>().OptionalSubscriber();
    context.container.Install<Services::Properties::InitialPropertiesImpactApplierInstaller>();
    context.container.Install<Services::Experience::PropertyChangeXPManagerInstaller>();
    AddCamera(context);
    AddLight();
    AddPetPlaceholder();
    AddEventSystem(context);
}

void RegisterNewQuorbelineScene() {
    engine::SceneRegistry::Register(std::string(kNewQuorbelineSceneName), &BuildNewQuorbelineScene);
}

}  // namespace Game::Home
