#include "app/installers/TutorialsInstaller.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "home/contexts/GameContextsConfig.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "home/screens/EnergyScreen.h"
#include "tutorial/context/ContextTutorials.h"
#include "tutorial/energy/EnergyTutorials.h"
#include "tutorial/mood/RecordAndSpeechTutorial.h"
#include "tutorial/mood/SquishingTutorial.h"

void TutorialsInstaller::InstallBindings(engine::Container& container) {
    auto tutorials = std::make_shared<Services::Tutorial::TutorialInstallers>();
    tutorials->AddForScene(std::string(Game::Home::kNewQuorbelineSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::Context::InstallContextTutorials(scene);
                           });
    using Game::Contexts::ContextController::ContextType;
    const auto contexts = container.TryResolve<Game::Contexts::Configs::GameContextsConfig>();
    const auto sceneOf = [&contexts](ContextType type) -> std::string {
        const std::optional<std::string> name = contexts ? contexts->GetSceneNameOf(type) : std::nullopt;
        if (!name) engine::Log::Error("a context's tutorials have no scene: the contexts' scenes are not configured");
        return name.value_or(std::string());
    };
    tutorials->AddForScene(sceneOf(ContextType::Mood), [](engine::Container& scene, engine::GameObject*) {
        Game::Tutorial::Mood::InstallSquishingTutorial(scene);
        Game::Tutorial::Mood::InstallRecordAndSpeechTutorial(scene);
    });
    using UI::Scenes::Quorbeline::Screens::EnergyScreen;
    tutorials->AddForScreen(std::string(EnergyScreen::TypeName.fullName),
                            [](engine::Container& screen, engine::GameObject* root) {
                                if (auto* energy = root ? root->GetComponent<EnergyScreen>() : nullptr)
                                    Game::Tutorial::Energy::InstallEnergyTutorials(screen, *energy);
                            });
    container.Bind<Services::Tutorial::TutorialInstallers>().FromInstance(std::move(tutorials));
}
