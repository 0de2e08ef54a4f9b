#pragma once
// A tab's badge: it pulses while something on its tab wants the player, and is always dark while its
// own tab is the chosen one.
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/screens/DataBindingView.h"
#include "ui/main/tabs/TabBarTab.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class BaseTabBadge : public UI::Kit::Screens::DataBindingView {
public:
    static constexpr float PulseRest = 1;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseGrow = 0.15f;

    void SetParts(TabBarTab* tab, engine::RectTransform* badge) {
        _tab = tab;
        _badge = badge;
    }

    bool IsActive() const { return _isActive; }
    bool IsShown() const;
    void ShowNotification();
    void HideNotification();

protected:
    BaseTabBadge() = default;

    virtual void UpdateNotificationStatus() = 0;
    bool IsTabActive() const;
    // Hides the badge while its tab is chosen, recomputes it once the tab is left.
    void BindTabActivity();

    engine::Ref<TabBarTab> _tab;
    engine::Ref<engine::RectTransform> _badge;
    bool _isActive = false;
    engine::SequenceHandle _notificationAnimation;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
