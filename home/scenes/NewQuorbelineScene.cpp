#include "home/scenes/NewQuorbelineScene.h"

#include <cstdint>
#include <memory>
#include <string>

#include "care/speech/AudioRepeaterInstaller.h"
#include "care/speech/SpeechScreens.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/Signals.h"
#include "engine/ui/EventSystem.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/bootstrap/scene/EventSystemInstaller.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/engine/screen/CameraAdjuster.h"
#include "foundation/navigation/NavigatorLayer.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigatorInstaller.h"
#include "foundation/navigation/observer/NavigatorObserverInstaller.h"
#include "home/bubbles/RequirementsBubbleInstaller.h"
#include "home/commands/gameplay/contexts/ContextCommandsQueue.h"
#include "home/contexts/ContextControlSystemInstaller.h"
#include "home/contexts/GameContextsLoaderInstaller.h"
#include "home/contexts/activation/EnergyActivationListenerInstaller.h"
#include "home/contexts/activation/SatietyActivationListenerInstaller.h"
#include "home/contexts/switchpanel/ContextSwitchPanelInstaller.h"
#include "home/contexts/switchpanel/ContextSwitchPanelPrefab.h"
#include "home/gauges/BottomPanelInstaller.h"
#include "home/gauges/BottomPanelPrefab.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/MoodScreen.h"
#include "home/screens/NeedScreensPrefabs.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "home/commands/monetization/SubstanceReceiverInstaller.h"
#include "home/needs/InitialPropertiesImpactApplierInstaller.h"
#include "pet/audio/PetSoundsConfig.h"
#include "pet/audio/PetSoundsInstaller.h"
#include "pet/experience/PropertyChangeXPManagerInstaller.h"
#include "pet/customization/CustomizationManagerInstaller.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/newanimations/NewAnimationsInstaller.h"
#include "pet/usertarget/QuorbelineLookAtRig.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtMaskGenerator.h"
#include "pet/visualizers/DirtSpotPickerInstaller.h"
#include "pet/visualizers/DirtVisualizerInstaller.h"
#include "pet/visualizers/DirtTextureVisualizerInstaller.h"
#include "pet/visualizers/EnergyVisualizerInstaller.h"
#include "pet/visualizers/FliesVisualizerInstaller.h"
#include "pet/visualizers/MoodVisualizerInstaller.h"
#include "pet/visualizers/NeedPropsArt.h"
#include "pet/visualizers/SatietyVisualizerInstaller.h"

namespace Game::Home {
namespace {

using engine::Color;
using engine::GameObject;

// Half the visible height on a 16:9 phone, in units at the pet (whose face is 7.4 units from its centre).
constexpr float kHomeCameraSize = 19.0f;
// The pet faces +z; the camera looks back at it from that side, beyond every drag plane.
constexpr float kCameraDistance = 40.0f;
// Where the pet looks when nothing claims its attention: straight at the player.
const engine::Vector3 kUserTargetRest{0, 1.5f, 30};
constexpr float kUserTargetSpeed = 5.0f;
// Below the root screens (10), so the header and the tab bar stay over the need screens.
constexpr int kNeedScreensSortingOrder = 5;
constexpr int kDirtMaskVariants = 3;
constexpr int kDirtMaskSize = 128;
constexpr std::uint64_t kDirtMaskSeed = 0x6d61736b;

void AddCamera(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("GameplayCamera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 3.0f, kCameraDistance});
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(Color(0.8f, 0.9f, 0.84f));
    // Every phone shows the same width of the room; scenes that frame it closer drive this adjuster.
    go->AddComponent<::Services::Screen::CameraAdjuster>(kHomeCameraSize);
    context.container.Install(*go->AddComponent<::Services::Bootstrap::GameplayCameraInstaller>());
}

engine::Light* AddLight() {
    GameObject* go = GameObject::Create("Sun");
    // From above, in front of the pet and a little to the player's left.
    go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
    auto* light = go->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(0.9f);
    engine::RenderSettings::SetAmbientLight(Color(0.42f, 0.4f, 0.44f));
    return light;
}

}  // namespace

// Without its pet the scene still runs: what listens for the pet hears nothing.
void DeclarePetSignals(engine::Container& container) {
    namespace PetSignals = Quorbeline::Signals::Generic;
    container.DeclareSignal<PetSignals::QuorbelineInstanceReady>().OptionalSubscriber();
    container.DeclareSignal<PetSignals::PropertyLevelRequireSignal>().OptionalSubscriber();
}

GameObject* AddPetCore(engine::SceneBuildContext& context, engine::Light* light, const engine::Vector3& userTargetRest) {
    auto prefab = context.container.TryResolve<engine::Prefab>(std::string(kQuorbelinePrefabId));
    if (!prefab || !*prefab) {
        engine::Log::Error("the scene has no pet: no \"{}\" prefab is bound", kQuorbelinePrefabId);
        DeclarePetSignals(context.container);
        return nullptr;
    }
    GameObject* pet = engine::Instantiate(*prefab);
    auto* view = pet ? pet->GetComponent<Quorbeline::View::QuorbelineView>() : nullptr;
    if (!view) {
        engine::Log::Error("the scene has no pet: its prefab failed");
        DeclarePetSignals(context.container);
        return nullptr;
    }
    context.container.Install(Quorbeline::QuorbelineInstaller(view, light));
    Game::NewAnimations::StaticStateConfigs configs;
    if (auto bound = context.container.TryResolve<Game::NewAnimations::StaticStateConfigs>()) configs = *bound;
    context.container.Install(Game::NewAnimations::NewAnimationsInstaller(std::move(configs)));
    context.container.Install<Quorbeline::Visualizers::MoodVisualizerInstaller>();
    context.container.Install<Quorbeline::Visualizers::SatietyVisualizerInstaller>();
    context.container.Install<Quorbeline::Visualizers::EnergyVisualizerInstaller>();
    GameObject* target = GameObject::Create("UserTarget");
    target->GetTransform()->SetPosition(userTargetRest);
    context.container.Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), kUserTargetSpeed));
    if (auto* rig = pet->GetComponent<Game::UserTarget::QuorbelineLookAtRig>()) rig->SetTarget(target->GetTransform());
    return pet;
}

void AddEventSystem(engine::SceneBuildContext& context) {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    context.container.Install(*go->AddComponent<::Services::Bootstrap::EventSystemInstaller>());
}

namespace {

// The pet with the home scene's own parts: the dirt on its face (the dirt texture, the pieces of junk and the
// flies), and its sounds with the scene's music.
void AddPet(engine::SceneBuildContext& context, engine::Light* light) {
    GameObject* pet = AddPetCore(context, light, kUserTargetRest);
    if (!pet) return;
    context.container.Install(Quorbeline::Visualizers::DirtTextureVisualizerInstaller(
        Quorbeline::Visualizers::DirtMaskGenerator::Generate(kDirtMaskVariants, kDirtMaskSize, kDirtMaskSeed)));
    if (auto sounds = context.container.TryResolve<Quorbeline::Audio::PetSoundsConfig>())
        context.container.Install(Quorbeline::Audio::PetSoundsInstaller(pet, sounds));
    context.container.Install<Quorbeline::View::Customization::CustomizationManagerInstaller>();
    // Cleaning and its tutorial load as child scenes and pull off the pieces this scene's picker placed.
    context.container.Install<Quorbeline::Visualizers::DirtSpotPickerInstaller>();
    if (auto props = context.container.TryResolve<Quorbeline::Visualizers::NeedPropsArt>()) {
        context.container.Install(Quorbeline::Visualizers::FliesVisualizerInstaller(props->Fly()));
        context.container.Install(Quorbeline::Visualizers::DirtVisualizerInstaller(props->Dirt()));
    } else {
        engine::Log::Error("the home scene has no flies or dirt pieces: their art is not bound");
    }
}

}  // namespace

void InstallContexts(engine::SceneBuildContext& context) {
    GameObject* layer = Navigation::NavigatorLayer::Create(Navigation::NavigatorsIds::Quorbeline,
                                                           kNeedScreensSortingOrder, nullptr);
    context.container.Install(*layer->AddComponent<Navigation::StackNavigatorInstaller>(
        Navigation::NavigatorsIds::Quorbeline,
        Navigation::StackNavigatorSettings{UI::Scenes::Quorbeline::Screens::NeedScreensPrefabs::Templates()}));
    context.container.Install(*layer->AddComponent<Navigation::NavigatorObserverInstaller>());
    context.container.Bind<engine::IDisposable, Game::Commands::Gameplay::Contexts::ContextCommandsQueue>()
        .To<Game::Commands::Gameplay::Contexts::ContextCommandsQueue>()
        .AsSingle();
    auto contextsConfig = context.container.TryResolve<Game::Contexts::Configs::GameContextsConfig>();
    if (!contextsConfig) {
        engine::Log::Error("the home scene has no context scenes: their configuration is not bound");
        contextsConfig = std::make_shared<Game::Contexts::Configs::GameContextsConfig>();
    }
    context.container.Install(Game::Contexts::GameContextsLoaderInstaller(contextsConfig));
    using Game::Contexts::ContextController::ContextControlSystemSettings;
    auto settings = context.container.TryResolve<ContextControlSystemSettings>();
    if (!settings) {
        engine::Log::Error("the home scene has no contexts: their settings are not bound");
        settings = std::make_shared<ContextControlSystemSettings>();
    }
    context.container.Install(Game::Contexts::ContextController::ContextControlSystemInstaller(settings));
    // The satiety and energy contexts load no scene of their own (their switches unload every context
    // scene), so their listeners sit here and follow their screens on the need-screen stack.
    context.container.Install<Game::Contexts::ActivationListeners::SatietyActivationListenerInstaller>();
    context.container.Install<Game::Contexts::ActivationListeners::EnergyActivationListenerInstaller>();
    // The gauges stay over every need screen; the screens take the panel from the container.
    namespace Bottom = UI::Scenes::Quorbeline::Components::BottomPanel;
    Bottom::BottomPanel* panel = Bottom::BottomPanelPrefab::Create();
    context.container.Install(*panel->GetGameObject()->AddComponent<Bottom::BottomPanelInstaller>());
    ContextSwitchPanel* arrows = ContextSwitchPanelPrefab::Create();
    context.container.Install(*arrows->GetGameObject()->AddComponent<ContextSwitchPanelInstaller>());
}

void BuildNewQuorbelineScene(engine::SceneBuildContext& context) {
    AddCamera(context);
    engine::Light* light = AddLight();
    // The pet's installer declares the signals the impact applier subscribes to.
    AddPet(context, light);
    context.container.Install<Services::Properties::InitialPropertiesImpactApplierInstaller>();
    context.container.Install<Services::Experience::PropertyChangeXPManagerInstaller>();
    // The fridge buys through it: the root screens do not reach this scene's container.
    context.container.Install<Game::Commands::Monetezation::SubstanceReceiverInstaller>();
    AddEventSystem(context);
    InstallContexts(context);
    UI::Scenes::Quorbeline::Components::ReqirementsBubbles::RequirementsBubbleInstaller::InstallIntoHomeScene(
        context.container);
    // The player talks and the pet repeats; it follows the screens through the scene's navigator observer,
    // listening only while the mood context's screen shows.
    using namespace UI::Scenes::Quorbeline::Screens;
    using Navigation::ScreenRequest;
    using Navigation::StackScreen;
    context.container.Bind<Care::Speech::ISpeechScreens>().FromInstance(std::make_shared<Care::Speech::SpeechScreens>(
        Care::Speech::SpeechScreens::ContextScreens{
            {ScreenRequest<StackScreen>::For<MoodScreen>(), ScreenRequest<StackScreen>::For<Feeding::SatietyScreen>(),
             ScreenRequest<StackScreen>::For<EnergyScreen>(), ScreenRequest<StackScreen>::For<Hygiene::HygieneScreen>(),
             ScreenRequest<StackScreen>::For<Cleaning::CleaningScreen>(),
             ScreenRequest<StackScreen>::For<Washing::WashingScreen>()},
            std::string(MoodScreen::TypeName.ShortName())}));
    context.container.Install(*GameObject::Create("AudioRepeater")->AddComponent<Care::Speech::AudioRepeaterInstaller>());
    ::Services::Tutorial::TutorialInstallers::RunForScene(kNewQuorbelineSceneName, context.container);
}

void RegisterNewQuorbelineScene() {
    engine::SceneRegistry::Register(std::string(kNewQuorbelineSceneName), &BuildNewQuorbelineScene);
}

}  // namespace Game::Home
