/*
 * Connects screen classes with the code that opens them, so that code needs only a key, a template
 * list or a small callback. The two static lists pair screen classes with their prefabs and need
 * no container, while InstallBindings fills the container with keyed requests, the reward
 * presenter's opener and two callbacks. A screen can be in several of these: CustomizationScreen
 * is a tab, a root template and a keyed request. Being in one does not add it to the others, so a
 * new screen has to be entered in each place it is opened from.
 */
#include "app/installers/OwnedScreensInstaller.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/customization/screens/CustomizationItemsScreenKey.h"
#include "contracts/customization/screens/CustomizationScreenKey.h"
#include "contracts/minigames/framework/MiniGamesScreenKey.h"
#include "contracts/minigames/garden/GardenScreenKey.h"
#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "customization/presenter/PresenterScreen.h"
#include "customization/presenter/PresenterScreenOpener.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationScreensPrefabs.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackScreen.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "minigames/gamestab/MiniGamesScreenPrefab.h"
#include "minigames/garden/GardenScreen.h"
#include "minigames/garden/GardenScreenPrefab.h"
#include "progression/gametasks/RewardPresenterScreenCheck.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/levelscreen/LevelScreenPrefab.h"
#include "progression/levelup/LevelUpScreen.h"
#include "progression/levelup/LevelUpScreenPrefab.h"
#include "progression/levelup/PresenterReplacement.h"
#include "progression/offline/OfflineXPScreen.h"
#include "progression/offline/OfflineXPScreenPrefab.h"
#include "progression/tasksscreen/TasksScreenPrefab.h"
#include "ui/main/MainScreenPrefabs.h"

namespace app {
namespace {

namespace Screens = UI::Root::ScreensNavigator::Screens;
using Screens::Main::MainScreenPrefabs;

// Binds a request for TScreen under its key. The request's type names the base StackScreen, not
// TScreen, so code that resolves it by key never has to include the screen's class.
template <class TScreen>
void BindScreen(engine::Container& container, std::string_view key) {
    using Request = Navigation::ScreenRequest<Navigation::StackScreen>;
    // Each call binds this same Request type, so the id alone tells the bindings apart: two
    // screens must not share a key.
    container.Bind<Request>()
        .FromInstance(std::make_shared<Request>(Request::For<TScreen>()))
        .WithId(std::string(key));
}

}  // namespace

// Builds a new list on each call, so a caller may change or move from its copy without touching
// another's.
std::vector<Navigation::ScreenTemplate> OwnedScreensInstaller::TabTemplates() {
    // The order written here is the order of the vector: MiniGames at index 0, Customization at 1,
    // Tasks at 2 and Garden at 3. Moving an entry moves its tab.
    return {
        Navigation::ScreenTemplate::Of<Screens::MiniGames::MiniGamesScreen>(
            Screens::MiniGames::MiniGamesScreenPrefab::Screen()),
        Navigation::ScreenTemplate::Of<Screens::Customization::CustomizationScreen>(
            Screens::Customization::CustomizationScreensPrefabs::Screen()),
        Navigation::ScreenTemplate::Of<Screens::Tasks::TasksScreen>(Screens::Tasks::TasksScreenPrefab()),
        Navigation::ScreenTemplate::Of<Screens::Garden::GardenScreen>(Screens::Garden::GardenScreenPrefab()),
    };
}

// MiniGames, Customization and Tasks are listed here as well as among the tabs, because the root
// stack and the tab navigator each get their own templates. Garden is a tab only; the level-up,
// level and offline XP screens are root only.
std::vector<Navigation::ScreenTemplate> OwnedScreensInstaller::RootScreenTemplates() {
    return {
        Navigation::ScreenTemplate::Of<Screens::Customization::CustomizationScreen>(
            Screens::Customization::CustomizationScreensPrefabs::Screen()),
        Navigation::ScreenTemplate::Of<Screens::Customization::CustomizationItemsScreen>(
            Screens::Customization::CustomizationScreensPrefabs::ItemsScreen()),
        Navigation::ScreenTemplate::Of<Screens::Customization::CustomizationChestsSliderScreen>(
            Screens::Customization::CustomizationScreensPrefabs::ChestsSliderScreen()),
        Navigation::ScreenTemplate::Of<Screens::Customization::CustomizationChestScreen>(
            Screens::Customization::CustomizationScreensPrefabs::ChestScreen()),
        Navigation::ScreenTemplate::Of<Screens::MiniGames::MiniGamesScreen>(
            Screens::MiniGames::MiniGamesScreenPrefab::Screen()),
        Navigation::ScreenTemplate::Of<Screens::Tasks::TasksScreen>(Screens::Tasks::TasksScreenPrefab()),
        Navigation::ScreenTemplate::Of<Screens::LevelUp::LevelUpScreen>(Screens::LevelUp::LevelUpScreenPrefab()),
        Navigation::ScreenTemplate::Of<Screens::Level::LevelScreen>(Screens::Level::LevelScreenPrefab::Screen()),
        Navigation::ScreenTemplate::Of<Screens::OfflineXP::OfflineXPScreen>(
            Screens::OfflineXP::OfflineXPScreenPrefab()),
    };
}

// Five screens get a keyed request here. The chest, level-up, level and offline XP screens have a
// template in RootScreenTemplates but no key bound by this method.
void OwnedScreensInstaller::InstallBindings(engine::Container& container) {
    BindScreen<Screens::MiniGames::MiniGamesScreen>(container, Screens::MiniGames::MiniGamesScreenKey::Id);
    BindScreen<Screens::Garden::GardenScreen>(container, Screens::Garden::GardenScreenKey::Id);
    BindScreen<Screens::Customization::CustomizationScreen>(container,
                                                            Screens::Customization::CustomizationScreenKey::Id);
    BindScreen<Screens::Customization::CustomizationItemsScreen>(
        container, Screens::Customization::CustomizationItemsScreenKey::Id);
    BindScreen<Screens::Tasks::TasksScreen>(container, Screens::Tasks::TasksScreenKey::Id);
    // Bound under the contract's interface alone, so users of the opener depend on contracts/ and
    // not on the customization folder. Without NonLazy, unlike the bindings in
    // LevelsRewardsServiceInstaller, it does not ask to be made at startup.
    container.Bind<Game::Services::Customization::IPresenterScreenOpener>()
        .To<Game::Services::Customization::PresenterScreenOpener>()
        .AsSingle();
    // Wraps the type test in an object, so the game tasks code can ask whether a screen is the
    // reward presenter without including PresenterScreen.
    container.Bind<Game::Services::GameTasks::RewardPresenterScreenCheck>().FromInstance(
        std::make_shared<Game::Services::GameTasks::RewardPresenterScreenCheck>(
            Game::Services::GameTasks::RewardPresenterScreenCheck{[](const Navigation::StackScreen& screen) {
                // The cast is on a pointer, so another kind of screen gives null, and thus false,
                // where a cast on a reference would throw. A class derived from PresenterScreen
                // would pass too.
                return dynamic_cast<const Screens::Presenter::PresenterScreen*>(&screen) != nullptr;
            }}));
    // The level-up screen, below customization, hands over to the reward presenter through this.
    container.Bind<Screens::LevelUp::PresenterReplacement>().FromInstance(
        std::make_shared<Screens::LevelUp::PresenterReplacement>(Screens::LevelUp::PresenterReplacement{
            [](Navigation::StackNavigator& navigator) -> std::optional<engine::SharedTask<>> {
                using Screens::Presenter::PresenterScreen;
                // Replaces the screen instead of pushing on top of it, so the presenter takes its
                // place on the navigator that is passed in.
                PresenterScreen* presenter = navigator.ReplaceWith<PresenterScreen>();
                // An empty optional tells the caller that no presenter was opened and there is
                // nothing to await; otherwise it gets the presenter's own task.
                if (!presenter) return std::nullopt;
                return presenter->GetPresenterAwaiter();
            }}));
}

}  // namespace app
