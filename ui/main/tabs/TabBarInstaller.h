#pragma once
// Binds the tab bar in the container it is installed into, for the tutorials that lock and unlock tabs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

#include "ui/main/tabs/TabBar.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarInstaller final : public engine::Component, public engine::Installer {
public:
    void SetTabBar(TabBar* tabBar) { _tabBar = tabBar; }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<TabBar> _tabBar;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
