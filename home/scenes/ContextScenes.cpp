#include "home/scenes/ContextScenes.h"

#include <memory>
#include <string>

#include "care/cleaning/CleaningScene.h"
#include "care/cleaning/HygieneMenuReturn.h"
#include "care/squishing/ManualSquishingCurrencyManager.h"
#include "care/squishing/ManualSquishingInstaller.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/SquishingInstaller.h"
#include "care/squishing/SquishingRotatableInstaller.h"
#include "care/squishing/SquishingSoundConfig.h"
#include "care/squishing/SquishingSoundInstaller.h"
#include "care/squishing/SquishingUserTargetInstaller.h"
#include "care/washing/WashingInstaller.h"
#include "care/washing/WashingScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneRegistry.h"
#include "contracts/home/commands/Command.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"
#include "home/contexts/ContextTypeNames.h"
#include "home/contexts/activation/MoodActivationListenerInstaller.h"
#include "home/gauges/CoinsProgressPrefab.h"
#include "home/contexts/activation/WashingActivationListenerInstaller.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Home {
namespace {

using Game::Contexts::ContextController::ContextType;

// Fingers drag the skin along a plane inside the face (which is 7.4 units out), so a poke dents it
// rather than plucking it out; two rings of vertices round the touch make a rounded pull.
constexpr float kSquishPlaneDistance = 5.0f;
constexpr int kSquishGroupSize = 2;

engine::GameObject* Marker(const char* name) { return engine::GameObject::Create(name); }

Game::Quorbeline::View::QuorbelineView* PetView(engine::Container& container) {
    auto instance = container.TryResolve<Game::Quorbeline::QuorbelineInstance>();
    return instance ? instance->View() : nullptr;
}

// The fingers on the body, with the creak and slap of the skin and the pet watching the spot pulled; the
// body must already be squishable. Washing pays no coins: the currency manager is the mood scene's own.
void AddManualSquishing(engine::SceneBuildContext& context) {
    context.container.Install(
        Care::ManualSquishingInstaller({.planeDistance = kSquishPlaneDistance, .verticesGroupSize = kSquishGroupSize}));
    if (auto sounds = context.container.TryResolve<Care::SquishingSoundConfig>())
        context.container.Install(Care::SquishingSoundInstaller(sounds));
    else
        engine::Log::Error("The squeezed pet makes no sound: no squishing sound config is bound");
    context.container.Install<Care::SquishingUserTargetInstaller>();
}

void InstallMoodSquishing(engine::SceneBuildContext& context) {
    auto* view = PetView(context.container);
    if (!view) {
        engine::Log::Error("The mood scene has no pet to squeeze");
        return;
    }
    std::shared_ptr<engine::Camera> camera = context.container.TryResolve<engine::Camera>("GameplayCamera");
    context.container.Install(Care::SquishingRotatableInstaller(
        engine::Ref<Game::Quorbeline::View::QuorbelineView>(view), {}, {},
        Care::RotationColliders{engine::Ref<engine::Collider>(view->MeshCollider())}, engine::Ref<engine::Camera>(camera)));
    AddManualSquishing(context);
}

void InstallWashingSquishing(engine::SceneBuildContext& context) {
    if (!PetView(context.container)) {
        engine::Log::Error("The washing scene has no pet to squeeze");
        return;
    }
    context.container.Install(Care::SquishingInstaller());
    AddManualSquishing(context);
}

engine::Task<> ApplyHygieneContext(engine::Container& container) {
    co_await Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyHygieneContext>(container)
        ->Execute();
}

}  // namespace

void BuildMoodContextScene(engine::SceneBuildContext& context) {
    Marker("MoodContext");
    InstallMoodSquishing(context);
    // Squeezing is the mood activity and earns coins; without a squishable pet there is no squeeze.
    if (!context.container.HasBinding<Care::ManualSquishingManager>()) return;
    context.container.Install<Game::Contexts::ActivationListeners::MoodActivationListenerInstaller>();
    // Bound here, not by the squishing installer: washing squeezes too but pays no coins.
    context.container.Bind<Care::ManualSquishingCurrencyManager, engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .To<Care::ManualSquishingCurrencyManager>()
        .AsSingle()
        .NonLazy();
    // Made with the scene, so progress and multiplier start afresh at each mood entry.
    UI::Scenes::Quorbeline::Components::CoinsProgress::CoinsProgressPrefab::Create();
}

void BuildHygieneContextScene(engine::SceneBuildContext&) { Marker("HygieneContext"); }

void BuildCleaningContextScene(engine::SceneBuildContext& context) {
    Marker("CleaningContext");
    // Once the last piece is off, the player goes back to the hygiene menu.
    context.container.Bind<Care::Cleaning::HygieneMenuReturn>().FromInstance(
        std::make_shared<Care::Cleaning::HygieneMenuReturn>(&ApplyHygieneContext));
    Care::Cleaning::CleaningScene::Build(context);
}

void BuildWashingContextScene(engine::SceneBuildContext& context) {
    Marker("WashingContext");
    Care::Washing::WashingScene::BindCamera(context);
    // Squeezing first: the washing mechanic pauses it while the pet is soaped.
    InstallWashingSquishing(context);
    context.container.Install(Care::Washing::WashingInstaller(Care::Washing::WashingScene::CreateFoam()));
    context.container.Install<Game::Contexts::ActivationListeners::WashingActivationListenerInstaller>();
    Care::Washing::WashingScene::CreateStrip(context);
}

void BuildSatietyContextScene(engine::SceneBuildContext&) { Marker("SatietyContext"); }

void BuildEnergyContextScene(engine::SceneBuildContext&) { Marker("EnergyContext"); }

void RegisterContextScenes(const Game::Contexts::Configs::GameContextsConfig& config) {
    const std::pair<ContextType, engine::SceneBuilder> builders[] = {
        {ContextType::Mood, &BuildMoodContextScene},         {ContextType::Hygiene, &BuildHygieneContextScene},
        {ContextType::Cleaning, &BuildCleaningContextScene}, {ContextType::Washing, &BuildWashingContextScene},
        {ContextType::Satiety, &BuildSatietyContextScene},   {ContextType::Energy, &BuildEnergyContextScene},
    };
    for (const auto& [type, builder] : builders) {
        const auto name = config.GetSceneNameOf(type);
        if (!name) {
            engine::Log::Error("No scene name is configured for the {} context",
                               Game::Contexts::ContextController::ContextTypeNames::NameOf(type));
            continue;
        }
        engine::SceneRegistry::Register(*name, [builder, scene = *name](engine::SceneBuildContext& context) {
            builder(context);
            ::Services::Tutorial::TutorialInstallers::RunForScene(scene, context.container);
        });
    }
}

}  // namespace Game::Home
