/*
 * Waits for the app's bootstrap signal, then starts the game's services one after another in a
 * coroutine. Inject supplies the services and the bus, Initialize subscribes, and each signal
 * starts a Run tied to the lifetime token. Run ends by firing GameBootstrappedSignal or by
 * reporting the step that failed; when its own lifetime is cancelled during a step, it does
 * neither. Inject must come before Initialize, which uses the bus.
 */
#include "app/bootstrap/game/BootstrapService.h"

#include <exception>
#include <string>

#include "engine/async/Routines.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/bootstrap/ReportBootstrapFailure.h"

namespace Game::Services::Bootstrap {

BootstrapService::~BootstrapService() {
    // Run uses members after its await, so a suspended run has to be ended before they are
    // destroyed.
    _lifetime.Cancel();
    // The bus is null if the service is destroyed before Inject ran.
    if (_signalBus)
        _signalBus->TryUnsubscribe<::Services::Bootstrap::AppBootstrappedSignal>(
            this, &BootstrapService::Bootstrap);
}

void BootstrapService::Inject(engine::Injector& in) {
    // The order here has no bearing on the start order, which Run alone sets:
    // _customizationService is resolved before _levelsRewardsService but started after it.
    in.Resolve(_signalBus);
    in.Resolve(_foodService);
    in.Resolve(_washingService);
    in.Resolve(_propertiesService);
    in.Resolve(_adsMonetizationService);
    in.Resolve(_currencyService);
    in.Resolve(_tutorialService);
    in.Resolve(_experienceService);
    in.Resolve(_customizationService);
    in.Resolve(_customizationPreviewService);
    in.Resolve(_levelsRewardsService);
    in.Resolve(_dailyRewardService);
    in.Resolve(_offlineExperienceService);
    in.Resolve(_startScreensOrderingService);
    in.Resolve(_gameTasksService);
    in.Resolve(_miniGamesService);
    in.Resolve(_presentService);
    in.Resolve(_rarityService);
    in.Resolve(_crossPromoService);
}

void BootstrapService::Initialize() {
    _signalBus->Subscribe<::Services::Bootstrap::AppBootstrappedSignal>(this, &BootstrapService::Bootstrap);
}

void BootstrapService::Bootstrap() {
    // The task is not awaited by anyone, so Run reports step failures itself; the token lets the
    // destructor end it.
    Run().AttachTo(_lifetime.Token()).Forget();
}

engine::Task<> BootstrapService::Run() {
    // Set before each call, so that a catch block finds the name of the step that threw. The
    // string literals stay valid across the suspension below.
    const char* step = "";
    try {
        step = "IFoodService.Bootstrap";
        _foodService->Bootstrap();
        step = "IWashingService.Bootstrap";
        _washingService->Bootstrap();
        step = "IPropertiesService.Bootstrap";
        _propertiesService->Bootstrap();
        step = "IAdsMonetizationService.Bootstrap";
        _adsMonetizationService->Bootstrap();
        step = "ICurrencyService.Bootstrap";
        _currencyService->Bootstrap();
        step = "ITutorialService.Bootstrap";
        _tutorialService->Bootstrap();
        step = "IExperienceService.Bootstrap";
        _experienceService->Bootstrap();
        step = "IOfflineExperienceService.Bootstrap";
        _offlineExperienceService->Bootstrap();
        step = "ILevelsRewardsService.Bootstrap";
        // The one awaited step: those after it start only when its task completes, and an
        // exception from that task surfaces here.
        co_await _levelsRewardsService->Bootstrap();
        step = "ICustomizationService.Bootstrap";
        _customizationService->Bootstrap();
        step = "ICustomizationPreviewService.Bootstrap";
        _customizationPreviewService->Bootstrap();
        step = "IDailyRewardService.Bootstrap";
        _dailyRewardService->Bootstrap();
        step = "IMiniGamesService.Bootstrap";
        _miniGamesService->Bootstrap();
        step = "IGameTasksService.Bootstrap";
        _gameTasksService->Bootstrap();
        step = "IStartScreensOrderingService.Bootstrap";
        _startScreensOrderingService->Bootstrap();
        step = "IPresentService.Bootstrap";
        _presentService->Bootstrap();
        step = "IRarityService.Bootstrap";
        _rarityService->Bootstrap();
        step = "ICrossPromoService.Bootstrap";
        _crossPromoService->Bootstrap();
    } catch (const engine::OperationCanceledException&) {
        // Only the end of this routine's own lifetime (the service going away) is quiet.
        if (engine::Routines::CurrentLifetime().IsCancellationRequested()) throw;
        // A step cancelled by anything else did not finish: the game cannot start.
        ::Services::Bootstrap::ReportBootstrapFailure(*_signalBus, "game bootstrap", step,
                                                      std::current_exception());
        co_return;
    } catch (...) {
        ::Services::Bootstrap::ReportBootstrapFailure(*_signalBus, "game bootstrap", step, std::current_exception());
        co_return;
    }
    // Reached only when every step returned normally, as both catch blocks leave the routine.
    _signalBus->Fire<GameBootstrappedSignal>();
}

}  // namespace Game::Services::Bootstrap
