#pragma once
// Brings the app services up one after another when the container has started, reporting progress to
// the bootstrap screen, and fires AppBootstrappedSignal at the end.
#include <memory>

#include "ads/offers/IOffersService.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/IAppStateService.h"
#include "foundation/app/localization/LocalizationParserService.h"
#include "foundation/app/notifications/INotificationService.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/bootstrap/IBootstrapService.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/migrations/Migrator.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/assets/AnalyticsKeys.h"

namespace Services::Bootstrap {

class BootstrapService final : public IBootstrapService, public engine::IInitializable {
public:
    BootstrapService() = default;
    ~BootstrapService() override;
    BootstrapService(const BootstrapService&) = delete;
    BootstrapService& operator=(const BootstrapService&) = delete;

    // Besides the services it starts: the root navigators, the save migrator, the platform's product
    // analytics and attribution SDKs, and the analytics configuration for the studio SDK's key.
    void Inject(engine::Injector& in);

    void Initialize() override;
    // Fire-and-forget. The steps begin at the first frame update after the container has initialised,
    // so every service's Initialize (the game bootstrap's subscription among them) has run first, even
    // when every step completes at once. A step that throws ends the sequence there: the failure is
    // logged with the step's name, BootstrapFailedSignal reports it and AppBootstrappedSignal is not fired.
    void Bootstrap();

private:
    engine::Task<> Run();
    void SetProjectSettings();
    void AddCalendars();
    void RaiseBootstrapUIScreen();
    engine::Task<> BootstrapProductAnalytics();
    engine::Task<> BootstrapTirvel();
    void FireProgress(float progress);

    std::shared_ptr<AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<AppState::IAppStateService> _appStateService;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Ads::IAdsService> _adsService;
    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Settings::ISettingsService> _settingsService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Offers::IOffersService> _offersService;
    std::shared_ptr<Saving::ISavingService> _savingService;
    std::shared_ptr<Notifications::INotificationService> _notificationService;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Localization::LocalizationParserService> _localizationParserService;
    Configs::AnalyticsKeys _analyticsKeys;

    std::shared_ptr<Migrations::Migrator> _migrator;
    std::shared_ptr<engine::IProductAnalytics> _productAnalytics;
    std::shared_ptr<engine::IAttribution> _attribution;
    // Ends a bootstrap still waiting when the service goes.
    engine::CancellationSource _lifetime;
};

}  // namespace Services::Bootstrap
