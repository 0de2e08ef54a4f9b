/*
 * Declares the badge and what it holds between Start and OnDestroy: the two injected services and
 * its event subscriptions.
 */
#pragma once
// Lights on the customization tab while a category has something new or affordable.
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "ui/main/tabs/badges/BaseTabBadge.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class CustomizationTabBadge final : public BaseTabBadge {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateNotificationStatus() override;

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    // One slot per event, in the order Start fills them; OnDestroy relies on the same order to
    // pair slot and event type.
    engine::SignalSubscription _subscriptions[4];
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
