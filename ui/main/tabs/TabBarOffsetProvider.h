#pragma once
// Keeps its rectangle clear of the tab bar: its bottom edge rises by the bar's height before its first frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/ui/RectTransform.h"
#include "ui/main/tabs/TabBar.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarOffsetProvider final : public engine::Component {
public:
    void SetTabBar(TabBar* tabBar) { _tabBar = tabBar; }

    void Awake() override;
    void Start() override;

private:
    engine::Ref<TabBar> _tabBar;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
