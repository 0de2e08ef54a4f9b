#include "foundation/navigation/StackNavigatorInstaller.h"

#include <utility>
#include <vector>

#include "foundation/navigation/StackScreensInstancesManager.h"

namespace Navigation {

StackNavigatorInstaller::StackNavigatorInstaller(std::string navigatorId, StackNavigatorSettings settings)
    : BaseNavigatorInstaller(std::move(navigatorId)), _settings(std::move(settings)) {}

void StackNavigatorInstaller::InstallNavigatorBindings(engine::Container& sub) {
    sub.Bind<StackNavigator>().AsSingle();
    sub.BindValue<std::vector<ScreenTemplate>>(_settings.templates)
        .WhenInjectedInto<StackScreensInstancesManager>();
    sub.Bind<IScreensInstancesManager<StackScreen>, StackScreensInstancesManager>()
        .To<StackScreensInstancesManager>()
        .AsSingle();
}

}  // namespace Navigation
