/*
 * Outside code follows the active bubble through two events and read-only accessors, while the
 * condition and its flag change together as a bubble is shown or hidden. Inject has to run before
 * Initialize, which sorts the injected conditions and subscribes to the triggers. Dispose undoes
 * the subscriptions and stops a first evaluation that is still waiting.
 */
#pragma once
// Decides which requirement bubble shows, if any: on every context change, on every refused action and
// once a frame after start. A bubble stays until an evaluation, a tap or a context activation hides it.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "home/bubbles/ITriggerCondition.h"
#include "home/contexts/ContextChangeEventInfo.h"
#include "pet/instance/PropertyLevelRequireSignal.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

class BubbleTriggerHandler final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr const char* kThresholdKey = "propertyActivationThreshold";

    // Carries the type to show. It may be raised while a bubble is already up, with no OnHide
    // between, when an IgnoreActivated condition replaces the current one.
    Utils::Events::Event<BubbleType>& OnShow() { return _onShow; }
    Utils::Events::Event<>& OnHide() { return _onHide; }

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    // Nothing is remembered about the tap, so the next evaluation may show the same bubble again.
    void BubbleClicked() { CallHide(); }

    bool IsActive() const { return _isActive; }
    // Null while nothing shows. This refers to the live member, so copy the pointer to keep the
    // condition past a hide.
    const std::shared_ptr<ITriggerCondition>& ActiveCondition() const { return _activeCondition; }
    // In priority order once Initialize has run, in injected order before.
    const std::vector<std::shared_ptr<ITriggerCondition>>& AllConditions() const { return _allConditions; }

private:
    engine::Task<> EvaluateAfterFirstFrame(engine::CancellationToken token);
    void HandleContextChange();
    void HandleContextChanged(const Game::Contexts::ContextController::ContextChangeEventInfo&) { HandleContextChange(); }
    void HandleContextActivation() { CallHide(); }
    void HandlePropertyRequire(const Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal&);
    std::shared_ptr<ITriggerCondition> IsAnyConditionTrue() const;
    bool IsPropertyThresholdReached() const;
    bool CanBeShow() const;
    void CallShow(const std::shared_ptr<ITriggerCondition>& condition);
    void CallHide();

    Utils::Events::InvokableEvent<BubbleType> _onShow;
    Utils::Events::InvokableEvent<> _onHide;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::vector<std::shared_ptr<ITriggerCondition>> _allConditions;
    // The part of _allConditions that may replace a showing bubble, in the same order.
    std::vector<std::shared_ptr<ITriggerCondition>> _ignoreActivated;
    std::shared_ptr<ITriggerCondition> _activeCondition;
    bool _isActive = false;
    float _propertyActivationThreshold = 0;
    // Set by a refused need and cleared by the evaluation that follows, which skips the threshold.
    bool _isRequirementActivated = false;
    engine::SignalSubscription _requireSubscription;
    bool _subscribed = false;
    engine::CancellationSource _lifetime;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
