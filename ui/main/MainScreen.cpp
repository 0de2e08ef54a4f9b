/*
 * Drives the tab navigator from two sides: HandleTabSelect answers the bar's select event, and
 * Navigate serves code that picks a tab itself. Both end in RunOnTabNavigator, which logs
 * failures. SetParts has to come before Inject, because Inject installs those parts into the
 * screen's container and fetches the tab navigator from it. Start then shows the initial tab
 * unless Navigate has already run.
 */
#include "ui/main/MainScreen.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackNavigatorInstaller.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/main/IMainScreenActivationListener.h"
#include "ui/main/IMainScreenDeactivationListener.h"
#include "ui/main/navactions/CustomizationTabNavAction.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/GardenTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"
#include "ui/main/navactions/TasksTabNavAction.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

// The initial action is a separate instance from the pet action in _actions, so the two match by
// TargetTabId and not by pointer.
MainScreen::MainScreen()
    : _actions{std::make_shared<NavActions::Generic::QuorbelineTabNavAction>(),
               std::make_shared<NavActions::Generic::GamesTabNavAction>(),
               std::make_shared<NavActions::Generic::CustomizationTabNavAction>(),
               std::make_shared<NavActions::Generic::TasksTabNavAction>(),
               std::make_shared<NavActions::Generic::GardenTabNavAction>()},
      _initialNavAction(std::make_shared<NavActions::Generic::QuorbelineTabNavAction>()) {}

// The lambda holds its own shared_ptr, so the action outlives the caller until the decorator has
// run. A null action binds nothing, which leaves the screen on the pet tab chosen in the
// constructor.
Navigation::ContextDecorator MainScreen::GetContextDecorator(std::shared_ptr<IMainScreenNavAction> initialAction) {
    return [initialAction](engine::Container& container) {
        if (initialAction)
            container.Bind<IMainScreenNavAction>()
                .FromInstance(initialAction)
                .WithId(std::string(InitialNavActionId));
    };
}

void MainScreen::SetParts(Components::Tabs::TabBar* tabBar, Navigation::StackNavigatorInstaller* tabNavigator,
                          Components::Tabs::TabBarInstaller* tabBarInstaller) {
    _tabBar = tabBar;
    _tabNavigatorInstaller = tabNavigator;
    _tabBarInstaller = tabBarInstaller;
}

void MainScreen::Inject(engine::Injector& in) {
    in.TryResolveId(_initialNavAction, InitialNavActionId);
    in.TryResolve(_analyticsService);
    // The screen's own container: what is installed here goes with the screen.
    engine::Container& container = in.GetContainer();
    if (Components::Tabs::TabBarInstaller* installer = _tabBarInstaller.Get()) container.Install(*installer);
    if (Navigation::StackNavigatorInstaller* installer = _tabNavigatorInstaller.Get()) {
        // The Resolve below asks for NavigatorId, so an installer set up under another id is
        // rejected here with a message that names the cause.
        if (installer->GetNavigatorId() != NavigatorId)
            throw std::logic_error("MainScreen: the tab navigator must be installed under its navigator id");
        container.Install(*installer);
        _tabNavigator = container.Resolve<Navigation::StackNavigator>(NavigatorId);
    }
}

Navigation::StackScreen* MainScreen::Current() const {
    return _tabNavigator ? _tabNavigator->GetCurrent() : nullptr;
}

void MainScreen::Start() {
    Components::Tabs::TabBar* tabBar = _tabBar.Get();
    if (tabBar) {
        // Subscribing comes before the early return below, so the bar also works when Navigate ran
        // ahead of Start.
        tabBar->OnSelect().AddListener({this, &MainScreen::HandleTabSelect});
        _isSelectListening = true;
    }
    // A navigation asked for before the first frame (an opener right after the reset) supersedes it.
    if (_hasNavigated) return;
    _hasNavigated = true;
    if (tabBar) tabBar->SelectTab(_initialNavAction->TargetTabId(), false);
    RunOnTabNavigator(*_initialNavAction);
}

void MainScreen::OnDestroy() {
    // The flag covers a screen destroyed before Start, when nothing was subscribed. The listener
    // is removed by the same object and method pair it was added with.
    if (Components::Tabs::TabBar* tabBar = _tabBar.Get(); tabBar && _isSelectListening)
        tabBar->OnSelect().RemoveListener({this, &MainScreen::HandleTabSelect});
    _isSelectListening = false;
}

void MainScreen::Navigate(IMainScreenNavAction& action) {
    _hasNavigated = true;
    if (Components::Tabs::TabBar* tabBar = _tabBar.Get()) tabBar->SelectTab(action.TargetTabId(), false);
    RunOnTabNavigator(action);
}

void MainScreen::RunOnTabNavigator(IMainScreenNavAction& action) {
    if (!_tabNavigator) {
        engine::Log::Error("MainScreen: no tab navigator to show the tab \"{}\"", action.TargetTabId());
        return;
    }
    try {
        action.Navigate(*_tabNavigator);
    } catch (const std::exception& e) {
        engine::Log::Exception("MainScreen tab \"" + action.TargetTabId() + "\"", e);
    }
}

void MainScreen::HandleTabSelect(const std::string& activeId) {
    std::shared_ptr<IMainScreenNavAction> action;
    for (const auto& candidate : _actions)
        if (candidate->TargetTabId() == activeId) {
            action = candidate;
            break;
        }
    // An id that no action claims changes nothing: no navigation, no event, no analytics.
    if (!action) return;
    RunOnTabNavigator(*action);
    // Raised after the navigation, so listeners get the screen that is current now. It is raised
    // even when RunOnTabNavigator has logged a failure, so the pointer may be null or not belong
    // to the chosen tab.
    _onTabBarScreenChanged.Invoke(Current());
    if (!_analyticsService) return;
    _analyticsService->TrackEvent("tabbar", "tab_selected", nlohmann::ordered_json{{"tab", activeId}});
    std::string lower = activeId;
    // For "Games" the two events are "tab_selected" with {"tab": "Games"} and "games_selected".
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _analyticsService->TrackEvent("tabbar", lower + "_selected");
}

void MainScreen::OnBecameActive() {
    FadingStackScreen::OnBecameActive();
    // Current() may be null, and dynamic_cast of null is null, so a missing tab screen is skipped
    // just like one without the interface.
    if (auto* listener = dynamic_cast<IMainScreenActivationListener*>(Current())) listener->OnMainScreenActivation();
}

void MainScreen::OnBecameInactive() {
    FadingStackScreen::OnBecameInactive();
    if (auto* listener = dynamic_cast<IMainScreenDeactivationListener*>(Current()))
        listener->OnMainScreenDeactivation();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main
