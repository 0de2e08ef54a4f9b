#include "ui/main/tabs/TabBarInstaller.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "ui/main/tabs/TabBar.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void TabBarInstaller::InstallBindings(engine::Container& container) {
    if (!_tabBar) throw std::logic_error("TabBarInstaller: no tab bar to bind");
    // Weakly: the bar belongs to its screen, which may go before the container does.
    container.Bind<TabBar>().FromWeak(_tabBar.Weak()).AsSingle();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
