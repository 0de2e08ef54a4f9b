/*
 * Runs the pet tab: an interstitial first, then the fade-in, then a check that the home scene is
 * there. Both OnMainScreenActivation and Entrance end in TryLoadScene, and the screens of one game
 * share a single load through the static slot behind Running(). That load is a free coroutine with
 * its own pointers to the services, so it needs no screen to finish.
 */
#include "ui/main/quorbeline/QuorbelineScreen.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "ui/header/Header.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/CustomizationButtonInstaller.h"
#include "ui/main/quorbeline/utils/QuorbelineGameplayCameraManager.h"
#include "ui/main/quorbeline/utils/ScreenGameplayCameraManagerInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline {

using Components::Header::CoinPanelPosition;
using Game::Contexts::ContextController::ContextType;
using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

namespace {

// The load a pet screen started, shared by every pet screen of the same game while it runs.
struct RunningLoad {
    // Tells whose load this is without keeping a finished game's service alive.
    std::weak_ptr<::Services::Scenes::IScenesService> scenes;
    std::optional<engine::SharedTask<>> task;
};

// One slot for the whole process, made on first use; it outlives every screen and every game, so
// TryLoadScene has to check whom its content belongs to.
RunningLoad& Running() {
    static RunningLoad running;
    return running;
}

engine::Task<> LoadUnderLoader(std::shared_ptr<::Services::Scenes::IScenesService> scenes,
                               std::shared_ptr<Navigation::QueueNavigator> alerts) {
    engine::Ref<Navigation::QueueScreen> loader;
    try {
        loader = alerts->Enqueue<UI::Loader::LoaderAlert>();
        ::Services::Scenes::ExtraBindings cameraManager = [](engine::Container& scene) {
            // Each load gives the scene a new container, so the camera manager has to be installed
            // again every time.
            scene.Install<Utils::ScreenGameplayCameraManagerInstaller<Utils::QuorbelineGameplayCameraManager>>();
        };
        co_await scenes->LoadScene(std::string(QuorbelineScreen::SCENE_NAME), engine::LoadSceneMode::Single,
                                   std::move(cameraManager), ::Services::Scenes::ContainerMode::None, nullptr);
    } catch (const engine::OperationCanceledException&) {
        engine::Log::Warning("QuorbelineScreen: the load of the home scene was cancelled");
    } catch (const std::exception& e) {
        // Both handlers end here without rethrowing, so the shared task completes normally even
        // after a failure. Whoever awaits it must ask IsSceneLoaded to learn how it went.
        engine::Log::Error("QuorbelineScreen: the home scene could not be loaded: {}", e.what());
    }
    // Left up, the loader's backdrop would catch every touch for good; an alert queued ahead stays.
    alerts->Remove(loader.Get());
}

}  // namespace

QuorbelineScreen::QuorbelineScreen()
    : _headerSetup(std::make_shared<const Components::Header::HeaderSetup>(true, true, true, false, true,
                                                                            CoinPanelPosition::Right)) {}

// Every service is optional: what cannot be resolved stays null, and the methods that use it check
// first.
void QuorbelineScreen::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_header);
    in.TryResolve(_scenesService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
    if (CustomizationButtonInstaller* installer = _buttonInstaller.Get()) in.GetContainer().Install(*installer);
}

void QuorbelineScreen::SetTargetContextId(ContextType type) {
    if (type == ContextType::None) return;
    if (!_signalBus) {
        engine::Log::Warning("QuorbelineScreen: no signal bus to ask for context {}", static_cast<int>(type));
        return;
    }
    TopLevelContextChangeRequestSignal signal;
    signal.type = type;
    signal.isSwitchedByUser = false;
    _signalBus->Fire(signal);
}

bool QuorbelineScreen::IsSceneLoaded() const {
    return _scenesService && _scenesService->IsLoaded(std::string(SCENE_NAME));
}

engine::Task<> QuorbelineScreen::TryLoadScene() {
    if (!_scenesService || IsSceneLoaded()) co_return;
    RunningLoad& running = Running();
    // A new load starts if there was none yet, if the last one has ended (a failed one can so be
    // tried again), or if the slot belongs to another game's service. An expired pointer locks to
    // null, which never equals the non-null service here.
    if (!running.task || running.task->IsCompleted() || running.scenes.lock() != _scenesService) {
        if (!_alertsNavigator) {
            engine::Log::Error("QuorbelineScreen: no alerts navigator to show the loader on");
            co_return;
        }
        running.scenes = _scenesService;
        // Unbound: the screen may go (a tab switch) while the load runs, and the loader must still come down.
        auto start = [scenes = _scenesService, alerts = _alertsNavigator] { return LoadUnderLoader(scenes, alerts); };
        running.task = engine::Routines::Run(start).Share();
    }
    // A copy, since the slot may be given a newer load during the wait. After the wait no member
    // is touched, as the screen may be gone.
    engine::SharedTask<> load = *running.task;
    co_await load;
}

void QuorbelineScreen::OnMainScreenActivation() {
    TryLoadScene().Forget();
}

void QuorbelineScreen::OnAppear(std::function<void()> onComplete) {
    Entrance(engine::Ref<QuorbelineScreen>(this), std::move(onComplete)).Forget();
}

// Static, with a Ref instead of `this`, because the screen can be destroyed while the interstitial
// is up.
engine::Task<> QuorbelineScreen::Entrance(engine::Ref<QuorbelineScreen> self, std::function<void()> onComplete) {
    // The local pointer keeps the service alive across the wait, whatever happens to the screen.
    if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads =
            self->_adsMonetizationService) {
        try {
            co_await ads->TryShowInterstitial(InterstitialPlacement);
        } catch (const std::exception& e) {
            // A failed interstitial must not stop the entrance, so it goes on below.
            engine::Log::Warning("QuorbelineScreen: the interstitial failed: {}", e.what());
        }
    }
    QuorbelineScreen* screen = self.Get();
    if (!screen) {
        // The navigator waits for its completion even from a screen that went during the interstitial.
        if (onComplete) onComplete();
        co_return;
    }
    // From here the base owns the completion. The fade-in does not wait for the scene, which loads
    // under its own loader.
    screen->FadingStackScreen::OnAppear(std::move(onComplete));
    co_await screen->TryLoadScene();
}

void QuorbelineScreen::OnBecameActive() {
    // Adding and removing pass the same shared setup, so the header can tell which one to drop.
    if (_header) _header->AddVisualSetup(_headerSetup);
    FadingStackScreen::OnBecameActive();
}

void QuorbelineScreen::OnBecameInactive() {
    if (_header) _header->RemoveVisualSetup(_headerSetup);
    FadingStackScreen::OnBecameInactive();
}

void QuorbelineScreen::OnDestroy() {
    // A screen destroyed while active would otherwise leave its setup styling the header for good.
    if (_header) _header->RemoveVisualSetup(_headerSetup);
    FadingStackScreen::OnDestroy();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline
