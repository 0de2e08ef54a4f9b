/*
 * Turns the dot of a tab on and off and runs its pulse. BindTabActivity watches the tab: choosing
 * it hides the dot, leaving it calls the subclass's UpdateNotificationStatus, which decides
 * between ShowNotification and HideNotification. Neither of these touches _isActive, so a badge
 * can want attention while its dot is dark.
 */
#include "ui/main/tabs/badges/BaseTabBadge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

bool BaseTabBadge::IsShown() const {
    const engine::RectTransform* badge = _badge.Get();
    return badge && badge->GetGameObject()->ActiveSelf();
}

bool BaseTabBadge::IsTabActive() const {
    const TabBarTab* tab = _tab.Get();
    return tab && tab->IsActive();
}

void BaseTabBadge::ShowNotification() {
    engine::RectTransform* badge = _badge.Get();
    if (!badge) return;
    badge->GetGameObject()->SetActive(true);
    // Repeated calls leave a running pulse alone; restarting it would put it back in its
    // one-second rest each time.
    if (_notificationAnimation.IsPlaying()) return;
    // Yo-yo: rest, grow; shrink, rest. A pulse every 2.3 s.
    _notificationAnimation = engine::Tweens::Sequence();
    _notificationAnimation.AppendInterval(PulseRest)
        .Append(engine::Tweens::Scale(badge->GetTransform(), PulseScale, PulseGrow))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BaseTabBadge::HideNotification() {
    // Killed before the scale is reset, so the tween cannot write over it, and before the null
    // check, so it stops even without a dot.
    if (_notificationAnimation.IsActive()) _notificationAnimation.Kill();
    engine::RectTransform* badge = _badge.Get();
    if (!badge) return;
    badge->GetGameObject()->SetActive(false);
    badge->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void BaseTabBadge::BindTabActivity() {
    BindData<bool>([this] { return IsTabActive(); },
                   [this](const bool& isActive) {
                       if (isActive)
                           HideNotification();
                       else
                           UpdateNotificationStatus();
                   },
                   [](const bool& previous, const bool& current) { return previous != current; });
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
