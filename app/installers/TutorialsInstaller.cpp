/*
 * Fills one table that maps scenes and screens to the functions installing their tutorials, then
 * binds that table in the container. No tutorial is installed here: the callbacks do that when
 * they are run, on the container they are handed. Scenes are keyed by name, taken from a constant
 * or, for the mood, cleaning and washing contexts, from GameContextsConfig; screens are keyed by
 * the full name of their class. That config has to be bound before this installer runs, since the
 * names are looked up while the table is being filled.
 */
#include "app/installers/TutorialsInstaller.h"

#include <memory>
#include <optional>
#include <string>

#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/contexts/GameContextsConfig.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "minigames/garden/GardenScene.h"
#include "minigames/musicdance/MusicAndDanceScene.h"
#include "minigames/plank/PlankScene.h"
#include "progression/gametasks/TasksScreen.h"
#include "tutorial/context/ContextTutorials.h"
#include "tutorial/customization/CustomizationTutorials.h"
#include "tutorial/energy/EnergyTutorials.h"
#include "tutorial/garden/GardenTutorial.h"
#include "tutorial/hygiene/HygieneTutorials.h"
#include "tutorial/hygiene/WashingTutorial.h"
#include "tutorial/minigames/MiniGamesScreenTutorial.h"
#include "tutorial/minigames/MusicAndDanceTutorial.h"
#include "tutorial/minigames/PlankTutorial.h"
#include "tutorial/mood/RecordAndSpeechTutorial.h"
#include "tutorial/mood/SquishingTutorial.h"
#include "tutorial/satiety/SatietyTutorials.h"
#include "tutorial/tabbar/TabBarTutorial.h"
#include "tutorial/tasks/GameTasksTutorials.h"
#include "ui/main/MainScreen.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/screens/fridge/FridgeScreen.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace {

// The screen's tutorials, installed with the screen they were registered for.
template <class TScreen>
void ForScreen(Services::Tutorial::TutorialInstallers& tutorials, void (*install)(engine::Container&, TScreen&)) {
    // The key comes from TScreen itself and the function must take a TScreen&, so pairing a screen
    // with another screen's install function does not compile. The function pointer is captured by
    // value and so stays usable after ForScreen returns.
    tutorials.AddForScreen(std::string(TScreen::TypeName.fullName),
                           [install](engine::Container& container, engine::GameObject* root) {
                               // With no root object, or a root that lacks the TScreen component,
                               // nothing is installed and nothing is logged.
                               if (auto* screen = root ? root->GetComponent<TScreen>() : nullptr) install(container, *screen);
                           });
}

}  // namespace

// Every registration has to come before the Bind at the end, which gives the table away.
void TutorialsInstaller::InstallBindings(engine::Container& container) {
    auto tutorials = std::make_shared<Services::Tutorial::TutorialInstallers>();
    tutorials->AddForScene(std::string(Game::Home::kNewQuorbelineSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::Context::InstallContextTutorials(scene);
                           });
    using Game::Contexts::ContextController::ContextType;
    // TryResolve, so that a missing config does not stop the installer: sceneOf handles the null.
    const auto contexts = container.TryResolve<Game::Contexts::Configs::GameContextsConfig>();
    // Gives the scene name configured for a context. A missing config and a config without that
    // context end the same way, with an error in the log and an empty name returned, and nothing
    // is thrown. Each context is looked up by itself, so a config that lacks only Washing logs one
    // error, and Mood and Cleaning still get their names.
    const auto sceneOf = [&contexts](ContextType type) -> std::string {
        const std::optional<std::string> name = contexts ? contexts->GetSceneNameOf(type) : std::nullopt;
        if (!name) engine::Log::Error("a context's tutorials have no scene: the contexts' scenes are not configured");
        return name.value_or(std::string());
    };
    // One callback installs both mood tutorials, as they share the scene: first squishing, then
    // record and speech.
    tutorials->AddForScene(sceneOf(ContextType::Mood), [](engine::Container& scene, engine::GameObject*) {
        Game::Tutorial::Mood::InstallSquishingTutorial(scene);
        Game::Tutorial::Mood::InstallRecordAndSpeechTutorial(scene);
    });
    // Cleaning and washing are separate contexts with their own lookups, so each tutorial follows
    // its own configured scene.
    tutorials->AddForScene(sceneOf(ContextType::Cleaning), [](engine::Container& scene, engine::GameObject*) {
        Game::Tutorial::Hygiene::InstallCleaningTutorial(scene);
    });
    tutorials->AddForScene(sceneOf(ContextType::Washing), [](engine::Container& scene, engine::GameObject*) {
        Game::Tutorial::Hygiene::InstallWashingTutorial(scene);
    });
    // The name is a constant of the garden's code, so this registration does not depend on the
    // contexts' config.
    tutorials->AddForScene(std::string(Game::MiniGames::Garden::kGardenSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::Garden::InstallGardenTutorial(scene);
                           });
    // Keyed by the screen's class, apart from the cleaning and washing registrations above, which
    // are keyed by scene.
    ForScreen<UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen>(
        *tutorials, &Game::Tutorial::Hygiene::InstallHygieneScreenTutorials);
    ForScreen<UI::Scenes::Quorbeline::Screens::EnergyScreen>(*tutorials, &Game::Tutorial::Energy::InstallEnergyTutorials);
    ForScreen<UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen>(*tutorials,
                                                                       &Game::Tutorial::Satiety::InstallSatietyScreenTutorials);
    // The satiety tutorials are spread over three screens, SatietyScreen, FridgeScreen and
    // MeltingScreen, each with an install function that takes its own screen.
    ForScreen<UI::Screens::Fridge::FridgeScreen>(*tutorials, &Game::Tutorial::Satiety::InstallFridgeScreenTutorials);
    ForScreen<UI::Screens::Melting::MeltingScreen>(*tutorials, &Game::Tutorial::Satiety::InstallMeltingScreenTutorials);
    // OwnedScreensInstaller lists this screen both as a tab and on the root stack. The key names
    // the class and not the place, so one registration serves both.
    ForScreen<UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen>(
        *tutorials, &Game::Tutorial::Customization::InstallCustomizationScreenTutorial);
    ForScreen<UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen>(
        *tutorials, &Game::Tutorial::Customization::InstallCustomizationItemsScreenTutorial);
    // The tasks button on the pet tab, and the task cards wherever the tasks screen shows.
    ForScreen<UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen>(
        *tutorials, &Game::Tutorial::Tasks::InstallGameTasksButtonTutorial);
    ForScreen<UI::Root::ScreensNavigator::Screens::Tasks::TasksScreen>(
        *tutorials, &Game::Tutorial::Tasks::InstallGameTasksListTutorial);
    tutorials->AddForScene(std::string(Game::MiniGames::Plank::kPlankSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::MiniGames::InstallPlankTutorial(scene);
                           });
    tutorials->AddForScene(std::string(Game::MiniGames::MusicAndDance::kMusicAndDanceSceneName),
                           [](engine::Container& scene, engine::GameObject*) {
                               Game::Tutorial::MiniGames::InstallMusicAndDanceTutorial(scene);
                           });
    ForScreen<UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen>(
        *tutorials, &Game::Tutorial::MiniGames::InstallMiniGamesScreenTutorial);
    ForScreen<UI::Root::ScreensNavigator::Screens::Main::MainScreen>(*tutorials, &Game::Tutorial::Tabs::InstallTabBarTutorial);
    // The local pointer is moved from here, so it must not be used below this line.
    container.Bind<Services::Tutorial::TutorialInstallers>().FromInstance(std::move(tutorials));
}
