/*
 * Leads the player through the tabs that have a tutorial of their own, one at a time. The
 * installer creates a hand and an overlay beside the tab bar and binds the manager, unless the
 * whole tutorial is already done. The manager locks tabs, waits for an earlier tutorial step, then
 * listens to tab, screen and task events. Nearly all of these lead to Check, which works out
 * afresh from the tutorial service which tab to unlock and point at. Finish is the common end: it
 * opens the tabs, hides the hand and removes the listeners.
 */
#include "tutorial/tabbar/TabBarTutorial.h"

#include <algorithm>
#include <exception>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/tasks/ITutorialGameTask.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/MainScreen.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarTab.h"

namespace Game::Tutorial::Tabs {

using Game::GameTasks::Signals::GameTaskCompletedSignal;
using Game::GameTasks::Signals::GameTaskRewardClaimedSignal;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBar;
using Manager = TabBarByMiniGamesTutorialManager;

// What comes through Resolve is required; what comes through TryResolve may be absent and is
// tested for null where it is used. The images and the bar are moved from the local pointers into
// Refs, so the manager does not keep them alive.
void TabBarByMiniGamesTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_tutorialService);
    in.TryResolve(_tasksService);
    in.Resolve(_remoteConfigService);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_tabNavigator, MainScreen::NavigatorId);
    std::shared_ptr<engine::Image> image;
    if (in.TryResolveId(image, TabBarTutorialInstaller::POINTER_ID)) _pointer = image;
    if (in.TryResolveId(image, TabBarTutorialInstaller::OVERLAY_ID)) _overlay = image;
    std::shared_ptr<TabBar> tabBar;
    if (in.TryResolve(tabBar)) _tabBar = tabBar;
}

void TabBarByMiniGamesTutorialManager::Initialize() {
    // The routine carries the lifetime token, so Finish can stop it while it is still waiting.
    // Nothing awaits the result, hence Forget.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> { co_await Activate(); }).Forget();
}

engine::Task<> TabBarByMiniGamesTutorialManager::Activate() {
    // Lets the rest of the frame's work run before the bar is asked for its tabs.
    co_await engine::WaitForEndOfFrame();
    if (TabBar* bar = _tabBar.Get())
        for (TabBarTab* tab : bar->Tabs())
            if (tab->Id() != QUORBELINE_TAB_ID && !IsTabDone(tab->Id()))
                tab->SetLocked(true, false, kLockDuration);
    // Asks the config anew on each call, so the customization flag below has its value from after
    // the wait, not from the start.
    const auto read = [this](std::string_view key) {
        return ::Services::RemoteValueReader::ReadBool(_remoteConfigService->GetValue(key));
    };
    _useOverlay = read(kOverlayKey);
    // The flag decides how long the tabs stay locked: with the full tutorial leading waits for
    // TimeSkip, otherwise for Squishing.
    const TutorialStep target = read(kFullTutorialKey) ? TutorialStep::TimeSkip : TutorialStep::Squishing;
    const auto reached = [this, target] { return _tutorialService->IsStepCompleted(target); };
    co_await engine::WaitUntil(reached);
    // Appended at the end, so this tab is led after those already in the list; Check follows the
    // list's order.
    if (read(kCustomizationKey))
        _tutorialTabs.emplace_back(std::string(kCustomizationTabId), TutorialStep::CustomizationScreen);
    // Must be set before Check, which returns at once while it is false.
    _isLeading = true;
    // Must come before Check: Check may finish the tutorial straight away, and Finish removes the
    // listeners. The other way round, they would be added after the end and stay.
    Subscribe();
    Check();
}

// Only a led tab whose own tutorial is done counts; every other tab is not.
bool TabBarByMiniGamesTutorialManager::IsTabDone(const std::string& id) const {
    const auto it = std::find_if(_tutorialTabs.begin(), _tutorialTabs.end(),
                                 [&id](const auto& entry) { return entry.first == id; });
    // The end test has to come first, since an id that is not in the list has no entry to read a
    // step from.
    return it != _tutorialTabs.end() && _tutorialService->IsStepCompleted(it->second);
}

void TabBarByMiniGamesTutorialManager::Subscribe() {
    if (TabBar* bar = _tabBar.Get()) bar->OnSelect().AddListener({this, &Manager::HandleTabSelect});
    // Either navigator may be null if its binding was absent. Both report to the same handler.
    for (const auto& navigator : {_screensNavigator, _tabNavigator})
        if (navigator)
            navigator->GetEventsProvider().AddOnActiveScreenChangeListener(
                {this, &Manager::HandleScreenChange});
    // If a signal cannot be subscribed to, the tutorial still runs on tab and screen events alone.
    // The flag is set only after both calls succeed, so a partial subscription is undone in the
    // catch and not in Unsubscribe.
    try {
        _signalBus->Subscribe<GameTaskCompletedSignal>(this, &Manager::HandleTaskCompleted);
        _signalBus->Subscribe<GameTaskRewardClaimedSignal>(this, &Manager::HandleTaskRewardClaimed);
        _subscribedToTasks = true;
    } catch (const std::exception& e) {
        engine::Log::Error("the tab bar's tutorial cannot follow the game tasks: {}", e.what());
        // The first subscription may or may not have been made when the exception came, so the Try
        // form is used.
        _signalBus->TryUnsubscribe<GameTaskCompletedSignal>(this, &Manager::HandleTaskCompleted);
    }
}

// Finish also gets here when disposal comes during the wait in Activate, before Subscribe has run,
// so removing a listener that was never added must be harmless.
void TabBarByMiniGamesTutorialManager::Unsubscribe() {
    if (TabBar* bar = _tabBar.Get()) bar->OnSelect().RemoveListener({this, &Manager::HandleTabSelect});
    for (const auto& navigator : {_screensNavigator, _tabNavigator})
        if (navigator)
            navigator->GetEventsProvider().RemoveOnActiveScreenChangeListener(
                {this, &Manager::HandleScreenChange});
    if (!_subscribedToTasks) return;
    _subscribedToTasks = false;
    _signalBus->TryUnsubscribe<GameTaskCompletedSignal>(this, &Manager::HandleTaskCompleted);
    _signalBus->TryUnsubscribe<GameTaskRewardClaimedSignal>(this, &Manager::HandleTaskRewardClaimed);
}

// Can be called at any time and any number of times, as it keeps no progress of its own. It ends
// in one of three ways: the tutorial finishes, the hand hides, or one tab is unlocked and pointed
// at.
void TabBarByMiniGamesTutorialManager::Check() {
    if (!_isLeading || _isFinished) return;
    // An empty list counts as all done, so with no tab to lead the tutorial completes on the first
    // call.
    const bool allDone = std::all_of(_tutorialTabs.begin(), _tutorialTabs.end(), [this](const auto& entry) {
        return _tutorialService->IsStepCompleted(entry.second);
    });
    if (allDone) {
        CompleteAndFinish();
        return;
    }
    TabBar* bar = _tabBar.Get();
    if (!bar) return;
    const std::string& active = bar->ActiveTabId();
    const bool onPendingTab = std::any_of(_tutorialTabs.begin(), _tutorialTabs.end(), [&](const auto& entry) {
        return entry.first == active && !_tutorialService->IsStepCompleted(entry.second);
    });
    // The player is already where the hand would send them, so it gets out of the way until that
    // tab's step is done.
    if (onPendingTab) {
        HideHand();
        return;
    }
    // Handles only the first unfinished entry, as each path below returns. With A done and B and C
    // open, B is unlocked and gets the hand, while C waits until a later call finds B done.
    for (const auto& [id, step] : _tutorialTabs) {
        if (_tutorialService->IsStepCompleted(step)) continue;
        for (TabBarTab* tab : bar->Tabs())
            if (tab->Id() == id) {
                tab->SetLocked(false, true, kLockDuration);
                ShowHandOn(*tab);
                return;
            }
        // A led tab this bar does not have: nothing to point at.
        HideHand();
        return;
    }
}

// Restarts the whole appearance from zero alpha on each call, also when the hand is already on
// this tab.
void TabBarByMiniGamesTutorialManager::ShowHandOn(TabBarTab& tab) {
    if (engine::Image* hand = _pointer.Get()) {
        engine::Transform* t = hand->GetTransform();
        // The fade runs on the image and the bobbing on its transform, so both are killed. A
        // fade-out left over from HideHand would otherwise go on and switch the hand off again.
        engine::Tweens::Kill(hand);
        engine::Tweens::Kill(t);
        // The hand becomes a child of the tab, so the position set next is relative to the tab and
        // the hand moves along with it.
        t->SetParent(tab.GetTransform(), false);
        t->SetLocalPosition({0, kHandLowY, 0});
        hand->GetGameObject()->SetActive(true);
        hand->SetAlpha(0);
        engine::Tweens::Fade(hand, 1, kFadeDuration);
        // Loops without end between the low and high positions, so it stops only when the
        // transform's tweens are killed.
        engine::Tweens::LocalMoveY(t, kHandHighY, kBobDuration).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Image* overlay = _overlay.Get();
    // The overlay is optional twice over: the config can turn it off, and the image may be gone.
    // The hand works without it.
    if (!_useOverlay || !overlay) return;
    engine::Tweens::Kill(overlay);
    overlay->GetGameObject()->SetActive(true);
    overlay->SetAlpha(0);
    engine::Tweens::Fade(overlay, kOverlayAlpha, kFadeDuration);
}

void TabBarByMiniGamesTutorialManager::HideHand() {
    const auto fadeOut = [](engine::Image* image) {
        engine::Tweens::Kill(image);
        engine::Tweens::Kill(image->GetTransform());
        // The fade may outlive the image, so the callback holds a Ref and looks again before
        // touching it, not a raw pointer.
        engine::Ref<engine::Image> ref(image);
        engine::Tweens::Fade(image, 0, kFadeDuration).OnComplete([ref] {
            if (engine::Image* live = ref.Get()) live->GetGameObject()->SetActive(false);
        });
    };
    if (engine::Image* overlay = _overlay.Get()) fadeOut(overlay);
    if (engine::Image* hand = _pointer.Get()) fadeOut(hand);
}

void TabBarByMiniGamesTutorialManager::CompleteAndFinish() {
    // This is the step the installer tests, so once it is set the tutorial is not installed again.
    _tutorialService->SetStepCompleted(TutorialStep::RewardsOpening);
    Finish();
}

// Reached both on completion and from Dispose, and the flag makes the second call do nothing. It
// does not set the step itself, so a tutorial cut short by teardown can be installed again next
// time.
void TabBarByMiniGamesTutorialManager::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    _isLeading = false;
    // Ends Activate if it is still waiting for its step; otherwise it could resume and subscribe
    // after the end.
    _lifetime.Cancel();
    HideHand();
    // At teardown the bar may be going with the screen: only the tabs still there open.
    if (TabBar* bar = _tabBar.Get())
        for (TabBarTab* tab : bar->Tabs())
            if (!tab->IsDestroyed()) tab->SetLocked(false, true, kLockDuration);
    Unsubscribe();
}

void TabBarByMiniGamesTutorialManager::Dispose() {
    Finish();
}

void TabBarByMiniGamesTutorialManager::HandleTabSelect(const std::string&) {
    // The id is not needed, since Check reads the active tab from the bar.
    Check();
}

void TabBarByMiniGamesTutorialManager::HandleScreenChange(
    const Navigation::NavigationEvent<Navigation::StackScreen>&) {
    Check();
}

void TabBarByMiniGamesTutorialManager::HandleTaskCompleted() {
    Check();
}

// A second way to the end, whatever the state of the tabs: once no tutorial task has an unclaimed
// reward, the tutorial completes. This relies on the service already reporting the reward as
// claimed when the signal arrives.
void TabBarByMiniGamesTutorialManager::HandleTaskRewardClaimed() {
    if (_isFinished || !_tasksService) return;
    const auto& tasks = _tasksService->Tasks();
    // The cast picks out tutorial tasks; null entries and ordinary tasks do not count. With two
    // tutorial tasks and one claimed, it goes on; with both claimed it finishes, even if ordinary
    // rewards are left. With no tutorial task at all it finishes too.
    const bool tutorialRewardLeft = std::any_of(tasks.begin(), tasks.end(), [this](const auto& task) {
        return task && dynamic_cast<const Game::GameTasks::ITutorialGameTask*>(task.get()) &&
               !_tasksService->IsTaskRewardClaimed(*task);
    });
    if (!tutorialRewardLeft) CompleteAndFinish();
}

// ---- installer

TabBarTutorialInstaller::TabBarTutorialInstaller(MainScreen& screen) : _screen(&screen) {}

// Must run before InstallBindings, which asks this service first whether there is anything to
// install.
void TabBarTutorialInstaller::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
}

void TabBarTutorialInstaller::InstallBindings(engine::Container& container) {
    if (_tutorialService->IsStepCompleted(TutorialStep::RewardsOpening)) return;
    MainScreen* screen = _screen.Get();
    TabBar* bar = screen ? screen->TabBar() : nullptr;
    // The hand and overlay are created as siblings of the bar, so its parent is needed. If the
    // screen, the bar or the parent is missing, nothing is created or bound.
    engine::Transform* layer = bar ? bar->GetTransform()->GetParent() : nullptr;
    if (!layer) return;
    // Under the bar, so the tabs stay bright and take their presses; it takes every other touch.
    engine::Color shade = UI::Kit::Style::Palette::Backdrop;
    shade.a = 0;
    engine::Image* overlay = engine::UiFactory::CreateImage("TabBarTutorialOverlay", layer, shade);
    overlay->GetRectTransform()->Stretch();
    // Taking over the bar's index pushes the bar one place up: with the bar at 2, the overlay
    // lands at 2 and the bar moves to 3, drawn above it.
    overlay->GetTransform()->SetSiblingIndex(bar->GetTransform()->GetSiblingIndex());
    overlay->GetGameObject()->SetActive(false);
    // Turned over: it hangs above the tab and points down at it.
    engine::Image* hand = Hand::Create("TabBarTutorialHand", layer);
    hand->GetTransform()->SetLocalEulerAngles({0, 0, 180});
    // Both images have the same type, so the ids tell them apart, and the condition keeps them
    // from being injected elsewhere. Weak bindings leave ownership with the scene, so the
    // container does not prolong their life.
    container.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WithId(std::string(POINTER_ID))
        .WhenInjectedInto<TabBarByMiniGamesTutorialManager>();
    container.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(overlay).Weak())
        .WithId(std::string(OVERLAY_ID))
        .WhenInjectedInto<TabBarByMiniGamesTutorialManager>();
    container.Bind<TabBar>()
        .FromWeak(engine::Ref<TabBar>(bar).Weak())
        .WhenInjectedInto<TabBarByMiniGamesTutorialManager>();
    // One instance serves all three contracts, so Initialize and Dispose reach the same manager.
    // NonLazy creates it without anything having to ask for it.
    container.Bind<TabBarByMiniGamesTutorialManager, engine::IInitializable, engine::IDisposable>()
        .To<TabBarByMiniGamesTutorialManager>()
        .AsSingle()
        .NonLazy();
}

void InstallTabBarTutorial(engine::Container& container, MainScreen& screen) {
    container.Install(TabBarTutorialInstaller(screen));
}

}  // namespace Game::Tutorial::Tabs
