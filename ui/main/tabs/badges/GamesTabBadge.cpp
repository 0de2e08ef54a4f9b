/*
 * Lights its dot as long as its own tab is not chosen and no listed badge is active. Bindings on
 * the tab and on each listed badge's IsActive() trigger the recheck.
 */
#include "ui/main/tabs/badges/GamesTabBadge.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

void GamesTabBadge::Start() {
    BindTabActivity();
    for (const auto& other : otherTabBadges) {
        // Copied into the lambda, as other refers to a vector element that SetOtherTabBadges may
        // later destroy.
        engine::Ref<BaseTabBadge> badge = other;
        BindData<bool>([badge] { return badge && badge->IsActive(); },
                       [this](const bool&) { UpdateNotificationStatus(); },
                       [](const bool& previous, const bool& current) { return previous != current; });
    }
    UpdateNotificationStatus();
}

void GamesTabBadge::UpdateNotificationStatus() {
    if (IsTabActive()) {
        HideNotification();
        return;
    }
    for (const auto& other : otherTabBadges)
        if (const BaseTabBadge* badge = other.Get(); badge && badge->IsActive()) {
            HideNotification();
            return;
        }
    ShowNotification();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
