#pragma once
// The hub the root stack shows once the game state is applied: the tab bar along the bottom and, above
// it, the tab navigator, a stack of its own that holds exactly one tab screen. The tab navigator lives
// in a child of the screen's container, bound there under NavigatorId, and goes with the screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/main/IMainScreenNavAction.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarInstaller.h"

namespace Navigation {
class StackNavigator;
class StackNavigatorInstaller;
}  // namespace Navigation
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Root::ScreensNavigator::Screens::Main {

class MainScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MainScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Main.MainScreen"};
    static constexpr std::string_view NavigatorId = "MainScreenTabNavigator";
    static constexpr std::string_view InitialNavActionId = "MainScreen/InitialNavActionId";

    MainScreen();

    // Binds the action (when there is one) for the main screen about to be made.
    static Navigation::ContextDecorator GetContextDecorator(std::shared_ptr<IMainScreenNavAction> initialAction);

    // The prefab's parts: the bar, the layout object of the tab navigator, the bar's installer.
    void SetParts(Components::Tabs::TabBar* tabBar, Navigation::StackNavigatorInstaller* tabNavigator,
                  Components::Tabs::TabBarInstaller* tabBarInstaller);

    // Chooses the action's tab without animation and runs it on the tab navigator; no event, no analytics.
    void Navigate(IMainScreenNavAction& action);

    const std::shared_ptr<Navigation::StackNavigator>& TabNavigator() const { return _tabNavigator; }
    Navigation::StackScreen* Current() const;
    Components::Tabs::TabBar* TabBar() const { return _tabBar.Get(); }
    const std::shared_ptr<IMainScreenNavAction>& InitialNavAction() const { return _initialNavAction; }
    const std::vector<std::shared_ptr<IMainScreenNavAction>>& Actions() const { return _actions; }
    Utils::Events::Event<Navigation::StackScreen*>& OnTabBarScreenChanged() { return _onTabBarScreenChanged; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

private:
    void HandleTabSelect(const std::string& activeId);
    // A tab screen that cannot be made is logged; the main screen stays usable.
    void RunOnTabNavigator(IMainScreenNavAction& action);

    std::vector<std::shared_ptr<IMainScreenNavAction>> _actions;
    engine::Ref<Components::Tabs::TabBar> _tabBar;
    engine::Ref<Navigation::StackNavigatorInstaller> _tabNavigatorInstaller;
    engine::Ref<Components::Tabs::TabBarInstaller> _tabBarInstaller;
    std::shared_ptr<Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Navigation::StackNavigator> _tabNavigator;
    std::shared_ptr<IMainScreenNavAction> _initialNavAction;
    bool _isSelectListening = false;
    bool _hasNavigated = false;
    Utils::Events::InvokableEvent<Navigation::StackScreen*> _onTabBarScreenChanged;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
