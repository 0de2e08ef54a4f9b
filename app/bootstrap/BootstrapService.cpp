/*
 * Starts the app's services in a fixed order from one coroutine, Run, which Initialize launches
 * without waiting for it. Inject must have filled the members by then, since Run uses them without
 * null checks. Run notes a step's name before making the call, so that its handlers can pass the
 * name to ReportBootstrapFailure. The methods after Run are single steps, two of them coroutines,
 * and FireProgress sends the loading fraction between steps. The shared _lifetime ties the
 * coroutine to the service: cancelling it ends a wait without a failure report.
 */
#include "app/bootstrap/BootstrapService.h"

#include <exception>
#include <string>
#include <string_view>

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/App.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"
#include "foundation/bootstrap/ReportBootstrapFailure.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "sdk/config/assets/AnalyticsConfig.h"
#include "sdk/studio/Tirvel.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"

namespace Services::Bootstrap {
namespace {

constexpr int kTargetFrameRate = 60;

// The switch has no default, so a compiler can warn when an enumerator is added; a value outside
// the listed ones falls through to "Unknown".
std::string_view DependencyStatusName(engine::DependencyStatus status) {
    switch (status) {
        case engine::DependencyStatus::Available:
            return "Available";
        case engine::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case engine::DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case engine::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case engine::DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace

// Run reads members after its awaits, so it has to be cancelled before they are destroyed.
BootstrapService::~BootstrapService() {
    _lifetime.Cancel();
}

void BootstrapService::Inject(engine::Injector& in) {
    in.Resolve(_appSessionService);
    in.Resolve(_appStateService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_adsService);
    in.Resolve(_analyticsService);
    in.Resolve(_settingsService);
    in.Resolve(_signalBus);
    in.Resolve(_offersService);
    in.Resolve(_savingService);
    in.Resolve(_notificationService);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    in.ResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.Resolve(_localizationParserService);
    // The member holds the keys by value, so the config itself need not be kept.
    _analyticsKeys = in.Resolve<Configs::AnalyticsConfig>()->AndroidAnalyticsKeys;
    in.Resolve(_migrator);
    in.Resolve(_productAnalytics);
    in.Resolve(_attribution);
}

void BootstrapService::Initialize() {
    Bootstrap();
}

void BootstrapService::Bootstrap() {
    Run().AttachTo(_lifetime.Token()).Forget();
}

engine::Task<> BootstrapService::Run() {
    co_await engine::Yield(engine::Phase::Update);
    // Declared outside the try so that the handlers can read it. It points at string literals,
    // which stay valid across the awaits.
    const char* step = "";
    try {
        step = "SetProjectSettings";
        SetProjectSettings();
        step = "AddCalendars";
        AddCalendars();
        step = "RaiseBootstrapUIScreen";
        RaiseBootstrapUIScreen();
        step = "IAdsService.PreBootstrap";
        co_await _adsService->PreBootstrap();
        FireProgress(0.3f);
        step = "IAppSessionService.Bootstrap";
        _appSessionService->Bootstrap();
        step = "ISettingsService.Bootstrap";
        _settingsService->Bootstrap();
        step = "Migrator.Run";
        // The session number is set by the session's Bootstrap, so that step comes earlier; the
        // migrator in turn runs before the saving service starts.
        _migrator->Run(_appSessionService->GetSessionNumber());
        step = "ISavingService.Bootstrap";
        _savingService->Bootstrap();
        step = "IAppStateService.Bootstrap and BootstrapProductAnalytics";
        {
            // Both start before either is awaited, app state first.
            engine::Task<> appState = _appStateService->Bootstrap();
            engine::Task<> productAnalytics = BootstrapProductAnalytics();
            // Both halves share one step name, so a failure in either is reported as
            // "IAppStateService.Bootstrap and BootstrapProductAnalytics"; the exception's own
            // message has to tell them apart.
            co_await engine::WhenAll(std::move(appState), std::move(productAnalytics));
        }
        FireProgress(0.5f);
        step = "BootstrapTirvel";
        co_await BootstrapTirvel();
        FireProgress(0.7f);
        step = "IAnalyticsService.Bootstrap";
        co_await _analyticsService->Bootstrap();
        step = "IRemoteConfigService.Bootstrap";
        co_await _remoteConfigService->Bootstrap();
        step = "LocalizationParserService.Bootstrap";
        _localizationParserService->Bootstrap();
        FireProgress(0.9f);
        step = "IOffersService.Bootstrap";
        co_await _offersService->Bootstrap();
        step = "IAdsService.Bootstrap";
        _adsService->Bootstrap();
        step = "INotificationService.Bootstrap";
        _notificationService->Bootstrap();
        FireProgress(0.99f);
    } catch (const engine::OperationCanceledException&) {
        // Only the end of this routine's own lifetime (the service going away) is quiet.
        if (engine::Routines::CurrentLifetime().IsCancellationRequested()) throw;
        // A step cancelled by anything else did not finish: the game cannot start.
        ReportBootstrapFailure(*_signalBus, "app bootstrap", step, std::current_exception());
        co_return;
    } catch (...) {
        ReportBootstrapFailure(*_signalBus, "app bootstrap", step, std::current_exception());
        co_return;
    }
    // Stands after the try, so an exception out of Fire is not reported under the name of the last
    // step.
    _signalBus->Fire<AppBootstrappedSignal>();
}

void BootstrapService::SetProjectSettings() {
    engine::App::Current().SetTargetFrameRate(kTargetFrameRate);
}

// The platform's date library sets its calendars up on first use; there is nothing to warm here.
void BootstrapService::AddCalendars() {}

void BootstrapService::RaiseBootstrapUIScreen() {
    _screensNavigator->Push<UI::Root::ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen>();
}

// A status other than Available is logged and not thrown: DefaultInstance is still called and Run
// goes on.
engine::Task<> BootstrapService::BootstrapProductAnalytics() {
    const engine::DependencyStatus status = co_await _productAnalytics->CheckAndFixDependencies();
    if (status != engine::DependencyStatus::Available)
        engine::Log::Error("Could not resolve all product analytics dependencies: {}",
                           DependencyStatusName(status));
    else
        engine::Log::Info("Product analytics dependencies resolved");
    _productAnalytics->DefaultInstance();
}

engine::Task<> BootstrapService::BootstrapTirvel() {
    std::weak_ptr<engine::IAttribution> attribution = _attribution;
    // The getter is set before Initialize runs. It captures a weak_ptr, so it does not keep the
    // attribution SDK alive, and it answers with an empty string once that object is gone.
    TirvelSdk::Tirvel::SetAttributionIdGetter([attribution] {
        auto sdk = attribution.lock();
        return sdk ? sdk->DeviceId() : std::string();
    });
    co_await TirvelSdk::Tirvel::Initialize(_analyticsKeys.tirvelApiKey);
}

void BootstrapService::FireProgress(float progress) {
    _signalBus->Fire(AppLoadingProgressSignal{progress});
}

}  // namespace Services::Bootstrap
