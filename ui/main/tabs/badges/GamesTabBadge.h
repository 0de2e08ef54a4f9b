#pragma once
// The fallback call to action: lit while its tab is not chosen and no listed badge is.
#include <vector>

#include "engine/core/Object.h"
#include "ui/main/tabs/badges/BaseTabBadge.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class GamesTabBadge final : public BaseTabBadge {
public:
    void SetOtherTabBadges(std::vector<BaseTabBadge*> badges) {
        otherTabBadges.clear();
        for (BaseTabBadge* badge : badges) otherTabBadges.emplace_back(badge);
    }

    void Start() override;

    std::vector<engine::Ref<BaseTabBadge>> otherTabBadges;

private:
    void UpdateNotificationStatus() override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
