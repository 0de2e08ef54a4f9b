/*
 * Registers one shared analytics object under both its interface and its concrete type, so asking
 * for either gives the same instance.
 */
#include "app/installers/AnalyticsServiceInstaller.h"

#include "sdk/analytics/AnalyticsService.h"

namespace app {

void AnalyticsServiceInstaller::InstallBindings(engine::Container& container) {
    using Services::Analytics::AnalyticsService;
    using Services::Analytics::IAnalyticsService;
    container.Bind<IAnalyticsService, AnalyticsService>().To<AnalyticsService>().AsSingle();
}

}  // namespace app
