/*
 * Shows the level map as a stack screen and loads its scene under a loader alert. Enabling,
 * appearing and becoming active can each ask for the scene, in varying order, so the load is kept
 * in one process-wide record that later requests join instead of starting another. The load runs
 * independently of the screen that began it, takes its loader down whether it succeeds or fails,
 * and pops the map screen after a failure. Entrance first offers an interstitial, then reports the
 * show event and hands over to the base class's appearance.
 */
#include "progression/levelmap/LevelMapScreen.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/levelmap/LevelMapGameplayCameraManager.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/quorbeline/utils/ScreenGameplayCameraManagerInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

namespace {

// The load a map screen started, joined by every map screen of the same game while it runs.
struct RunningLoad {
    // Weak, so that this static record does not keep a finished game's service alive. Once that
    // service is gone, lock() gives null and no longer matches a new game's service.
    std::weak_ptr<::Services::Scenes::IScenesService> scenes;
    // Not cleared when the load ends; IsLoadPending tells a finished task from a running one, and
    // the next load overwrites it.
    std::optional<engine::SharedTask<>> task;
};

RunningLoad& Running() {
    static RunningLoad running;
    return running;
}

// Only its own loader: an alert queued ahead of it stays up.
void TakeLoaderDown(Navigation::QueueNavigator& alerts, UI::Loader::LoaderAlert* loader) {
    if (loader) alerts.Remove(loader);
}

// Takes its services by value, so the coroutine holds its own references and can finish after the
// screen is gone.
engine::Task<> LoadUnderLoader(std::shared_ptr<::Services::Scenes::IScenesService> scenes,
                               std::shared_ptr<Navigation::QueueNavigator> alerts,
                               std::shared_ptr<Navigation::StackNavigator> stack) {
    UI::Loader::LoaderAlert* loader = alerts->Enqueue<UI::Loader::LoaderAlert>();
    bool failed = false;
    try {
        ::Services::Scenes::ExtraBindings cameraManager = [](engine::Container& scene) {
            scene.Install<Quorbeline::Utils::ScreenGameplayCameraManagerInstaller<LevelMapGameplayCameraManager>>();
        };
        co_await scenes->LoadScene(std::string(LevelMapScreen::SCENE_NAME), engine::LoadSceneMode::Single,
                                   std::move(cameraManager), ::Services::Scenes::ContainerMode::None, nullptr);
    } catch (const engine::OperationCanceledException&) {
        engine::Log::Warning("LevelMapScreen: the load of the map was cancelled");
        // Cancellation counts as a failure too, since the scene is missing either way. The flag
        // carries this past the handlers, so the loader goes down before the screen is popped.
        failed = true;
    } catch (const std::exception& e) {
        engine::Log::Error("LevelMapScreen: the map could not be loaded: {}", e.what());
        failed = true;
    }
    // Left up, the loader's backdrop would catch every touch for good.
    TakeLoaderDown(*alerts, loader);
    // A map without its scene shows nothing to tap: back to where the player came from.
    if (failed && stack && dynamic_cast<LevelMapScreen*>(stack->GetCurrent())) stack->Pop();
}

}  // namespace

// The lookups are optional, so every service may be null afterwards and is tested before it is
// used.
void LevelMapScreen::Inject(engine::Injector& in) {
    in.TryResolve(_targetLevelNumber);
    in.TryResolve(_scenesService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_analyticsService);
    in.TryResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
}

std::shared_ptr<const Components::Header::HeaderSetup> LevelMapScreen::GetHeaderSetup() const {
    return std::make_shared<const Components::Header::HeaderSetup>(true, false, false, true, false,
                                                                   Components::Header::CoinPanelPosition::Center);
}

bool LevelMapScreen::IsSceneLoaded() const {
    return _scenesService && _scenesService->IsLoaded(std::string(SCENE_NAME));
}

// True only for an unfinished load started through this screen's own scenes service. A load left
// over from another game's service does not count, so this screen starts its own.
bool LevelMapScreen::IsLoadPending() const {
    const RunningLoad& running = Running();
    return running.task && !running.task->IsCompleted() && running.scenes.lock() == _scenesService;
}

engine::Task<> LevelMapScreen::TryLoadScene() {
    // Without a service nothing can be loaded, and a loaded scene needs no second load, so both
    // cases return at once.
    if (!_scenesService || IsSceneLoaded()) co_return;
    RunningLoad& running = Running();
    if (!IsLoadPending()) {
        if (!_alertsNavigator) {
            engine::Log::Error("LevelMapScreen: no alerts navigator to show the loader on");
            co_return;
        }
        running.scenes = _scenesService;
        // Unbound: the screen may go while the load runs, and the loader must still come down.
        auto start = [scenes = _scenesService, alerts = _alertsNavigator, stack = _mainStackNavigator] {
            // Not a coroutine itself: it only passes its captures on as arguments, which
            // LoadUnderLoader copies into its own frame. The task therefore does not depend on
            // this lambda staying alive.
            return LoadUnderLoader(scenes, alerts, stack);
        };
        running.task = engine::Routines::Run(start).Share();
    }
    // A local copy, because the shared record may be given a new task while this one is awaited.
    // No member is touched after the await, so the screen may be gone by then.
    engine::SharedTask<> load = *running.task;
    co_await load;
}

void LevelMapScreen::OnEnable() {
    // TryLoadScene would join a pending load anyway; the check avoids starting a coroutine just to
    // wait with nobody interested in the result.
    if (!IsLoadPending()) TryLoadScene().Forget();
}

void LevelMapScreen::OnAppear(std::function<void()> onComplete) {
    Entrance(engine::Ref<LevelMapScreen>(this), std::move(onComplete)).Forget();
}

// Takes a Ref and not this, because the screen can be destroyed while the interstitial is showing.
// The ads service is held in a local shared pointer for the same reason.
engine::Task<> LevelMapScreen::Entrance(engine::Ref<LevelMapScreen> self, std::function<void()> onComplete) {
    if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads = self->_adsMonetizationService) {
        try {
            // A failed interstitial is only logged, so it cannot keep the map from appearing.
            co_await ads->TryShowInterstitial(InterstitialPlacement);
        } catch (const std::exception& e) {
            engine::Log::Warning("LevelMapScreen: the interstitial failed: {}", e.what());
        }
    }
    // Looked up again after the wait: the screen that was there before it may be gone now.
    LevelMapScreen* screen = self.Get();
    if (!screen) {
        // The navigator waits for its completion even from a screen that went during the interstitial.
        if (onComplete) onComplete();
        co_return;
    }
    if (screen->_analyticsService)
        screen->_analyticsService->TrackEvent("levels_roadmap_screen", "show",
                                              {{"target_lvl", screen->_targetLevelNumber}});
    // The qualified name calls the base version directly. A plain OnAppear would dispatch back to
    // this class and start Entrance again.
    screen->FadingStackScreen::OnAppear(std::move(onComplete));
    if (!screen->IsLoadPending()) co_await screen->TryLoadScene();
}

void LevelMapScreen::OnBecameActive() {
    FadingStackScreen::OnBecameActive();
    // Covers a return to this screen when its scene is no longer loaded; if it still is,
    // TryLoadScene ends at once.
    if (!IsLoadPending()) TryLoadScene().Forget();
}

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
