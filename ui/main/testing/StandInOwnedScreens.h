#pragma once
// Stand-ins for the screens that higher folders own, for the tests below them: each is bound under the
// screen's key, as the composition root binds the real one, and keeps what its opener bound for it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/customization/screens/CustomizationItemsScreenKey.h"
#include "contracts/customization/screens/CustomizationItemsScreenParameters.h"
#include "contracts/customization/screens/CustomizationScreenKey.h"
#include "contracts/minigames/framework/MiniGamesScreenKey.h"
#include "contracts/minigames/framework/MiniGamesScreenParameters.h"
#include "contracts/minigames/garden/GardenScreenKey.h"
#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"
#include "foundation/navigation/testing/FixedName.h"
#include "ui/main/MainScreenPrefabs.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Testing {

template <Navigation::Testing::FixedName Name>
class StandInOwnedScreen final : public StandInTabScreen {
public:
    // Built from the template argument, so the name registered for the type cannot drift from the
    // alias that chose it.
    static constexpr Navigation::ScreenTypeName<StandInOwnedScreen> TypeName{Name.View()};

    void Inject(engine::Injector& in) override {
        hasGamesParameters = in.TryResolve(games);
        hasItemsParameters = in.TryResolve(items);
    }

    // As the real screens read them.
    using ItemConfig = Customization::CustomizationItemsScreenParameters::ItemConfig;
    // These accessors give the default when nothing was bound, so a test that cares about the
    // difference should check hasGamesParameters or hasItemsParameters first.
    bool ShowInter() const { return games.showInter; }
    bool ForceGames() const { return games.forceGames; }
    Game::Services::Customization::CustomizationType Type() const { return items.type; }
    bool IsPreview() const { return items.isPreview; }
    // Returned by reference into items, so it is valid only while the screen lives.
    const std::shared_ptr<ItemConfig>& PreviewItem() const { return items.previewItem; }
    const Customization::CustomizationItemsScreenParameters::CloseAction& OnCloseAction() const {
        return items.onClose;
    }
    bool InterOnClose() const { return items.interOnClose; }

    MiniGames::MiniGamesScreenParameters games;
    // Separates an opener that bound nothing from one that bound parameters equal to the defaults.
    bool hasGamesParameters = false;
    Customization::CustomizationItemsScreenParameters items;
    bool hasItemsParameters = false;
};

using StandInMiniGamesScreen = StandInOwnedScreen<"UI.Testing.MiniGamesScreen">;
using StandInCustomizationScreen = StandInOwnedScreen<"UI.Testing.CustomizationScreen">;
using StandInCustomizationItemsScreen = StandInOwnedScreen<"UI.Testing.CustomizationItemsScreen">;
using StandInTasksScreen = StandInOwnedScreen<"UI.Testing.TasksScreen">;
using StandInGardenScreen = StandInOwnedScreen<"UI.Testing.GardenScreen">;

// The main screen's tabs after the pet's, in bar order.
inline std::vector<Navigation::ScreenTemplate> StandInTabTemplates() {
    // The order of this list is the order of the bar, so a new tab has to be inserted at its place
    // and not simply appended.
    return {MainScreenPrefabs::StandIn<StandInMiniGamesScreen>("MiniGamesScreen", MainScreenPrefabs::MiniGamesLook),
            MainScreenPrefabs::StandIn<StandInCustomizationScreen>("CustomizationScreen",
                                                                   MainScreenPrefabs::CustomizationLook),
            MainScreenPrefabs::StandIn<StandInTasksScreen>("TasksScreen", MainScreenPrefabs::TasksLook),
            MainScreenPrefabs::StandIn<StandInGardenScreen>("GardenScreen", MainScreenPrefabs::GardenLook)};
}

// What the shortcut button and the navigation commands push on the root stack.
inline std::vector<Navigation::ScreenTemplate> StandInRootTemplates() {
    // The tasks and garden screens are absent here, as they appear in the tab list alone; the
    // items screen is the reverse case and is found only in this one.
    return {MainScreenPrefabs::StandIn<StandInCustomizationScreen>("CustomizationScreen",
                                                                   MainScreenPrefabs::CustomizationLook),
            MainScreenPrefabs::StandIn<StandInCustomizationItemsScreen>("CustomizationItemsScreen",
                                                                        MainScreenPrefabs::CustomizationLook),
            MainScreenPrefabs::StandIn<StandInMiniGamesScreen>("MiniGamesScreen", MainScreenPrefabs::MiniGamesLook)};
}

template <class TScreen>
void BindStandIn(engine::Container& container, std::string_view key) {
    using Request = Navigation::ScreenRequest<Navigation::StackScreen>;
    // The view is copied into a std::string, so the id does not depend on the caller's buffer.
    container.Bind<Request>().FromInstance(std::make_shared<Request>(Request::For<TScreen>())).WithId(std::string(key));
}

// Binds five keys, the union of the tab and root lists, so one call serves tests of either. The
// templates themselves are not added here.
inline void BindStandInOwnedScreens(engine::Container& container) {
    BindStandIn<StandInMiniGamesScreen>(container, MiniGames::MiniGamesScreenKey::Id);
    BindStandIn<StandInCustomizationScreen>(container, Customization::CustomizationScreenKey::Id);
    BindStandIn<StandInCustomizationItemsScreen>(container, Customization::CustomizationItemsScreenKey::Id);
    BindStandIn<StandInTasksScreen>(container, Tasks::TasksScreenKey::Id);
    BindStandIn<StandInGardenScreen>(container, Garden::GardenScreenKey::Id);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Testing
