#include "app/GameComposition.h"

#include "app/AppEntryPointInstaller.h"
#include "app/installers/ConfigsInstaller.h"
#include "app/installers/GameServicesInstaller.h"
#include "app/installers/PlatformInstaller.h"
#include "app/installers/ServicesInstaller.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "ui/scenes/bootstrap/BootstrapScene.h"

namespace app {

void ComposeGame(engine::Context& project, const GameCompositionOptions& options) {
    engine::Container& container = *project.GetContainer();
    container.Bind<engine::KeyValueStore>().FromInstance(options.store);
    container.Bind<engine::Settings>().FromInstance(options.settings);
    container.Install(PlatformInstaller(options.platform));
    container.Install(ConfigsInstaller(options.assetsDir));
    container.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
    container.Install<ServicesInstaller>();
    container.Install<GameServicesInstaller>();
    container.Install(AppEntryPointInstaller(options.openAtStart));
    project.InstallBindings();

    Game::Home::RegisterNewQuorbelineScene();
    UI::Scenes::Bootstrap::BuildBootstrapScene(container);
}

}  // namespace app
