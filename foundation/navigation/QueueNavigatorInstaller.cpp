/*
 * Fills a queue navigator's own sub-container with what it runs on: the navigator, the template
 * list and the instances manager that makes its screens.
 */
#include "foundation/navigation/QueueNavigatorInstaller.h"

#include <utility>
#include <vector>

#include "foundation/navigation/QueueScreensInstancesManager.h"

namespace Navigation {

QueueNavigatorInstaller::QueueNavigatorInstaller(std::string navigatorId, QueueNavigatorSettings settings)
    : BaseNavigatorInstaller(std::move(navigatorId)), _settings(std::move(settings)) {}

void QueueNavigatorInstaller::InstallNavigatorBindings(engine::Container& sub) {
    sub.Bind<QueueNavigator>().AsSingle();
    // The condition hands the list to the instances manager alone; a plain vector binding would
    // answer other requests too.
    sub.BindValue<std::vector<ScreenTemplate>>(_settings.templates)
        .WhenInjectedInto<QueueScreensInstancesManager>();
    sub.Bind<IScreensInstancesManager<QueueScreen>, QueueScreensInstancesManager>()
        .To<QueueScreensInstancesManager>()
        .AsSingle();
}

}  // namespace Navigation
