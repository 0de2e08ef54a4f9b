#pragma once
// The first run's tab bar: every tab but the pet's stays locked until the care tutorial has got far
// enough; then a hand bobbing over a darkened screen leads to each tab whose own tutorial is pending (the
// games, then the wardrobe). Once those are done, or every tutorial task's reward is claimed, every tab
// opens for good.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/navigation/NavigationEvent.h"

namespace engine {
class Container;
class Image;
class SignalBus;
}  // namespace engine
namespace Navigation {
class StackNavigator;
class StackScreen;
}  // namespace Navigation
namespace Services::Tutorial {
class ITutorialService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::GameTasks {
class IGameTasksService;
}
namespace Game::GameTasks::Signals {
struct GameTaskCompletedSignal;
struct GameTaskRewardClaimedSignal;
}  // namespace Game::GameTasks::Signals
namespace UI::Root::ScreensNavigator::Screens::Main {
class MainScreen;
}
namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {
class TabBar;
class TabBarTab;
}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs

namespace Game::Tutorial::Tabs {

using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBarTab;

class TabBarByMiniGamesTutorialManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::string_view QUORBELINE_TAB_ID = "Quorbeline";
    static constexpr std::string_view kGamesTabId = "Games";
    static constexpr std::string_view kCustomizationTabId = "Customization";
    static constexpr std::string_view kOverlayKey = "tabsTutorialScreensOverlay";
    static constexpr std::string_view kFullTutorialKey = "fullQuorbelineTutorial";
    static constexpr std::string_view kCustomizationKey = "customizationTabTutorial";
    static constexpr float kLockDuration = 0.15f;
    static constexpr float kFadeDuration = 0.1f;
    static constexpr float kOverlayAlpha = 0.9f;
    // The hand bobs between these heights over the tab's centre, canvas units, once each way per period.
    static constexpr float kHandLowY = 50;
    static constexpr float kHandHighY = 85;
    static constexpr float kBobDuration = 0.4f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    bool IsLeading() const { return _isLeading; }
    bool IsFinished() const { return _isFinished; }
    // The tabs led to, in order.
    const std::vector<std::pair<std::string, TutorialStep>>& TutorialTabs() const { return _tutorialTabs; }

private:
    engine::Task<> Activate();
    void Subscribe();
    void Unsubscribe();
    void Check();
    void ShowHandOn(TabBarTab& tab);
    void HideHand();
    void CompleteAndFinish();
    void Finish();
    bool IsTabDone(const std::string& id) const;
    void HandleTabSelect(const std::string& id);
    void HandleScreenChange(const Navigation::NavigationEvent<Navigation::StackScreen>& event);
    void HandleTaskCompleted();
    void HandleTaskRewardClaimed();

    std::vector<std::pair<std::string, TutorialStep>> _tutorialTabs{
        {std::string(kGamesTabId), TutorialStep::MiniGameOpening}};
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _tasksService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::StackNavigator> _tabNavigator;
    engine::Ref<engine::Image> _pointer;
    engine::Ref<engine::Image> _overlay;
    engine::Ref<UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBar> _tabBar;
    bool _useOverlay = true;
    bool _isLeading = false;
    bool _isFinished = false;
    bool _subscribedToTasks = false;
    engine::CancellationSource _lifetime;
};

// Runs when the main screen's tutorial container is built, until the tab bar's tutorial is done.
class TabBarTutorialInstaller final : public engine::Installer {
public:
    static constexpr std::string_view POINTER_ID = "TabBarTutorialInstaller/POINTER_ID";
    static constexpr std::string_view OVERLAY_ID = "TabBarTutorialInstaller/OVERLAY_ID";

    explicit TabBarTutorialInstaller(UI::Root::ScreensNavigator::Screens::Main::MainScreen& screen);

    void Inject(engine::Injector& in);
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<UI::Root::ScreensNavigator::Screens::Main::MainScreen> _screen;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
};

void InstallTabBarTutorial(engine::Container& container,
                           UI::Root::ScreensNavigator::Screens::Main::MainScreen& screen);

}  // namespace Game::Tutorial::Tabs
