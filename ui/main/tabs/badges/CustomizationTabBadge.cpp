/*
 * Lights the customization dot when the service reports something to show for at least one of
 * seven categories. Start binds the tab and subscribes to four events, and each of them leads back
 * to UpdateNotificationStatus, which asks the service afresh; OnDestroy undoes the subscriptions.
 */
#include "ui/main/tabs/badges/CustomizationTabBadge.h"

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "engine/signals/Signals.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CurrencyReducedEvent.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

using namespace Game::InGameEvents;
using Game::Services::Customization::CustomizationType;

void CustomizationTabBadge::Inject(engine::Injector& in) {
    // Both are optional: without the bus the badge updates only at start and on tab changes,
    // without the service it stays dark.
    in.TryResolve(_signalBus);
    in.TryResolve(_customizationService);
}

void CustomizationTabBadge::Start() {
    BindTabActivity();
    if (_signalBus) {
        _subscriptions[0] = _signalBus->Subscribe<CustomizationItemDressedEvent>([this] { UpdateNotificationStatus(); });
        _subscriptions[1] = _signalBus->Subscribe<NewCustomizationUnlockedEvent>([this] { UpdateNotificationStatus(); });
        _subscriptions[2] = _signalBus->Subscribe<CurrencyAddedEvent>([this] { UpdateNotificationStatus(); });
        _subscriptions[3] = _signalBus->Subscribe<CurrencyReducedEvent>([this] { UpdateNotificationStatus(); });
        _isSubscribed = true;
    }
    UpdateNotificationStatus();
}

void CustomizationTabBadge::OnDestroy() {
    // Nothing to undo if Start never ran or found no bus. Each slot must be released with the
    // event type it was subscribed with.
    if (!_isSubscribed || !_signalBus) return;
    _signalBus->TryUnsubscribe<CustomizationItemDressedEvent>(_subscriptions[0]);
    _signalBus->TryUnsubscribe<NewCustomizationUnlockedEvent>(_subscriptions[1]);
    _signalBus->TryUnsubscribe<CurrencyAddedEvent>(_subscriptions[2]);
    _signalBus->TryUnsubscribe<CurrencyReducedEvent>(_subscriptions[3]);
    _isSubscribed = false;
}

void CustomizationTabBadge::UpdateNotificationStatus() {
    // _isActive keeps its last value while the tab is chosen, since this returns before
    // recomputing it.
    if (IsTabActive()) {
        HideNotification();
        return;
    }
    _isActive = false;
    if (_customizationService)
        for (CustomizationType type : {CustomizationType::Hat, CustomizationType::Eyes, CustomizationType::Teeth,
                                       CustomizationType::Chin, CustomizationType::Nose, CustomizationType::Brows,
                                       CustomizationType::Body})
            if (_customizationService->ShouldShowBadgeForType(type)) {
                // The first category that answers yes settles it; the rest are not asked.
                _isActive = true;
                break;
            }
    if (_isActive)
        ShowNotification();
    else
        HideNotification();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
