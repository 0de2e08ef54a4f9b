#include "home/scenes/ContextScenes.h"

#include <memory>
#include <string>

#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/SquishingInstaller.h"
#include "care/squishing/SquishingRotatableInstaller.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneRegistry.h"
#include "home/contexts/ContextTypeNames.h"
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

// The fingers on the body, for a scene that squeezes it.
void AddManualSquishing(engine::SceneBuildContext&) {
    auto* manager = engine::GameObject::Create("ManualSquishing")->AddComponent<Care::ManualSquishingManager>();
    manager->SetPlaneDistance(kSquishPlaneDistance);
    manager->SetVerticesGroupSize(kSquishGroupSize);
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

void InstallCleaningSquishing(engine::SceneBuildContext& context) { context.container.Install(Care::SquishingInstaller()); }

}  // namespace

void BuildMoodContextScene(engine::SceneBuildContext& context) {
    Marker("MoodContext");
    InstallMoodSquishing(context);
}

void BuildHygieneContextScene(engine::SceneBuildContext&) { Marker("HygieneContext"); }

void BuildCleaningContextScene(engine::SceneBuildContext& context) {
    Marker("CleaningContext");
    InstallCleaningSquishing(context);
}

void BuildWashingContextScene(engine::SceneBuildContext& context) {
    Marker("WashingContext");
    // The soap strip and the foam will drive it; until then nothing soaps.
    context.container.Bind<Care::Washing::SoapingManager>().AsSingle();
    context.container.Install<Game::Contexts::ActivationListeners::WashingActivationListenerInstaller>();
    InstallWashingSquishing(context);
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
        engine::SceneRegistry::Register(*name, builder);
    }
}

}  // namespace Game::Home
