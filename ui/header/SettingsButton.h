#pragma once
// The header's settings button: once the game has bootstrapped, a press reports it and queues the
// settings modal, unless one is already queued or showing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/NavigationEvent.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class SettingsButton final : public engine::Component {
public:
    void Inject(engine::Injector& in);
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleGameBootstrapped();
    void HandlePress();
    void HandleModalChange(const Navigation::NavigationEvent<Navigation::QueueScreen>& event);

    std::shared_ptr<Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    engine::Ref<Navigation::QueueScreen> _openModal;  // queued or showing
    bool _openModalShown = false;
    bool _isWired = false;
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
