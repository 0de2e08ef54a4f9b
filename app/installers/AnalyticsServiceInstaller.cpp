#include "app/installers/AnalyticsServiceInstaller.h"

#include "sdk/analytics/InMemoryAnalyticsService.h"

namespace app {

void AnalyticsServiceInstaller::InstallBindings(engine::Container& container) {
    using Services::Analytics::IAnalyticsService;
    using Services::Analytics::InMemoryAnalyticsService;
    container.Bind<IAnalyticsService, InMemoryAnalyticsService>().To<InMemoryAnalyticsService>().AsSingle();
}

}  // namespace app
