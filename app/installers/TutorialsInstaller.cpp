#include "app/installers/TutorialsInstaller.h"

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "tutorial/context/ContextTutorials.h"

void TutorialsInstaller::InstallBindings(engine::Container& container) {
    auto tutorials = std::make_shared<Services::Tutorial::TutorialInstallers>();
    tutorials->AddForScene(std::string(Game::Home::kNewQuorbelineSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::Context::InstallContextTutorials(scene);
                           });
    container.Bind<Services::Tutorial::TutorialInstallers>().FromInstance(std::move(tutorials));
}
