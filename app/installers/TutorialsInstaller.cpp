#include "app/installers/TutorialsInstaller.h"

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "engine/core/GameObject.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "home/screens/EnergyScreen.h"
#include "tutorial/context/ContextTutorials.h"
#include "tutorial/energy/EnergyTutorials.h"

void TutorialsInstaller::InstallBindings(engine::Container& container) {
    auto tutorials = std::make_shared<Services::Tutorial::TutorialInstallers>();
    tutorials->AddForScene(std::string(Game::Home::kNewQuorbelineSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::Context::InstallContextTutorials(scene);
                           });
    using UI::Scenes::Quorbeline::Screens::EnergyScreen;
    tutorials->AddForScreen(std::string(EnergyScreen::TypeName.fullName),
                            [](engine::Container& screen, engine::GameObject* root) {
                                if (auto* energy = root ? root->GetComponent<EnergyScreen>() : nullptr)
                                    Game::Tutorial::Energy::InstallEnergyTutorials(screen, *energy);
                            });
    container.Bind<Services::Tutorial::TutorialInstallers>().FromInstance(std::move(tutorials));
}
