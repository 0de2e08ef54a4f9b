/*
 * Lifts the bottom edge of its rectangle by the tab bar's height, once, in Start.
 */
#include "ui/main/tabs/TabBarOffsetProvider.h"

#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "ui/main/tabs/TabBar.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void TabBarOffsetProvider::Awake() { _rectTransform = engine::RectTransform::Ensure(GetGameObject()); }

// Not done in Awake, because GetHeight gives 0 until the bar's own Awake has run.
void TabBarOffsetProvider::Start() {
    TabBar* tabBar = _tabBar.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    if (!tabBar || !rect) return;
    const engine::Vector2 offsetMin = rect->GetOffsetMin();
    // Adds to the offset already there, so 0 becomes 70 under a bar 70 high.
    rect->SetOffsetMin({offsetMin.x, offsetMin.y + tabBar->GetHeight()});
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
