/*
 * A context change, a refused need and the first screen after start all end in
 * HandleContextChange, which takes the first valid condition in priority order and then hides,
 * keeps, replaces or shows a bubble. One evaluation raises at most one event, so a bubble that has
 * to go leaves its successor to the next evaluation. A refused need sets a flag that lifts the
 * progress threshold for a single evaluation. The active state changes in CallShow and CallHide,
 * and CallShow first checks the tutorial and the current screen.
 */
#include "home/bubbles/BubbleTriggerHandler.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalError.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/MoodScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "pet/needs/AbstractProperty.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

using Game::Contexts::ContextController::ContextControlSystem;
using Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal;

void BubbleTriggerHandler::Inject(engine::Injector& in) {
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::Quorbeline);
    in.TryResolve(_signalBus);
    in.TryResolve(_tutorialService);
    in.TryResolve(_contextControlSystem);
    in.TryResolve(_remoteConfigService);
    std::shared_ptr<ActiveConditions> conditions;
    in.ResolveId(conditions, ActiveConditions::kId);
    _allConditions = conditions->list;
    // The loops over the conditions call into them without a null test, so null entries must go
    // here.
    std::erase(_allConditions, nullptr);
}

void BubbleTriggerHandler::Initialize() {
    // Lower numbers are asked first, and the stable sort keeps the injected order among equal
    // priorities. _ignoreActivated is filled after the sort and so has the same order.
    std::stable_sort(_allConditions.begin(), _allConditions.end(),
                     [](const auto& a, const auto& b) { return a->ConditionPriority() < b->ConditionPriority(); });
    _ignoreActivated.clear();
    for (const auto& condition : _allConditions)
        if (condition->IgnoreActivated()) _ignoreActivated.push_back(condition);
    // Read once, here: a later change of the remote value has no effect on a running handler.
    // Without the service the threshold is 0 and any progress above 0 passes.
    _propertyActivationThreshold =
        _remoteConfigService ? static_cast<float>(_remoteConfigService->GetValue(kThresholdKey).DoubleValue()) : 0.0f;
    // These events belong to the class, not to an instance, and are given a pointer to this
    // handler, so Dispose must take the listeners off again.
    ContextControlSystem::OnContextChanged().AddListener({this, &BubbleTriggerHandler::HandleContextChanged});
    ContextControlSystem::OnContextActivated().AddListener({this, &BubbleTriggerHandler::HandleContextActivation});
    _subscribed = true;
    if (_signalBus) {
        try {
            _requireSubscription = _signalBus->Subscribe<PropertyLevelRequireSignal>(
                [this](const PropertyLevelRequireSignal& signal) { HandlePropertyRequire(signal); });
        } catch (const engine::SignalError& error) {
            engine::Log::Warning("no bubble will follow a refused need: {}", error.what());
        }
    }
    EvaluateAfterFirstFrame(_lifetime.Token()).Forget();
}

void BubbleTriggerHandler::Dispose() {
    // Cancelled before anything else, so that a first evaluation still waiting does not run on a
    // disposed handler. The flag then stops a second call, or one made without Initialize.
    _lifetime.Cancel();
    if (!_subscribed) return;
    _subscribed = false;
    ContextControlSystem::OnContextChanged().RemoveListener({this, &BubbleTriggerHandler::HandleContextChanged});
    ContextControlSystem::OnContextActivated().RemoveListener({this, &BubbleTriggerHandler::HandleContextActivation});
    if (_signalBus) _signalBus->TryUnsubscribe<PropertyLevelRequireSignal>(_requireSubscription);
}

// The first context's screen comes up some frames after the scene starts, and without a screen the gate
// is shut: evaluated earlier, a scene that starts where a bubble is due would show none until the player
// switches.
engine::Task<> BubbleTriggerHandler::EvaluateAfterFirstFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(engine::Phase::Update, token);
    // Without a navigator there is no screen to wait for, so the evaluation goes ahead; CanBeShow
    // then finds no screen and refuses.
    auto hasScreen = [this] { return !_stackNavigator || _stackNavigator->GetCurrent() != nullptr; };
    co_await engine::WaitUntil(hasScreen, engine::Phase::Update, token);
    HandleContextChange();
}

void BubbleTriggerHandler::HandlePropertyRequire(const PropertyLevelRequireSignal&) {
    _isRequirementActivated = true;
    HandleContextChange();
}

void BubbleTriggerHandler::HandleContextChange() {
    // Only the conditions up to the first true one are asked, so a later pending request survives.
    std::shared_ptr<ITriggerCondition> candidate = IsAnyConditionTrue();
    // The flag is taken and cleared before the first return, so a request counts for one
    // evaluation even if that shows nothing.
    const bool byRequest = _isRequirementActivated;
    _isRequirementActivated = false;
    // A showing bubble goes when another condition now comes first or its own no longer suits the
    // context. The new candidate is not shown in this call: with Energy up, a mood request that
    // comes first hides Energy and is used up.
    if (_isActive && (!_activeCondition || _activeCondition != candidate || !_activeCondition->IsValidContext())) {
        CallHide();
        return;
    }
    if (!byRequest && !IsPropertyThresholdReached()) {
        CallHide();
        return;
    }
    if (_isActive) {
        if (_ignoreActivated.empty()) return;
        // The current bubble is still due, so just the conditions marked IgnoreActivated may
        // replace it. The replacement goes out through OnShow with no OnHide before it.
        candidate = nullptr;
        for (const auto& condition : _ignoreActivated)
            if (condition->CheckIfValid()) {
                candidate = condition;
                break;
            }
        if (!candidate) return;
    } else if (!candidate) {
        return;
    }
    if (!byRequest && !IsPropertyThresholdReached()) return;
    CallShow(candidate);
}

std::shared_ptr<ITriggerCondition> BubbleTriggerHandler::IsAnyConditionTrue() const {
    for (const auto& condition : _allConditions)
        if (condition->CheckIfValid()) return condition;
    return nullptr;
}

bool BubbleTriggerHandler::IsPropertyThresholdReached() const {
    if (!_contextControlSystem) return false;
    const auto& property = _contextControlSystem->Property();
    return property && property->Progress() > _propertyActivationThreshold;
}

bool BubbleTriggerHandler::CanBeShow() const {
    using namespace UI::Scenes::Quorbeline::Screens;
    if (!_tutorialService || !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::EnergyContext) ||
        !_tutorialService->IsGameFlowTutorialCompleted())
        return false;
    // dynamic_cast gives null for a null pointer, so an empty stack or a missing navigator shuts
    // the gate like a screen of another type.
    Navigation::StackScreen* screen = _stackNavigator ? _stackNavigator->GetCurrent() : nullptr;
    return dynamic_cast<Hygiene::HygieneScreen*>(screen) || dynamic_cast<MoodScreen*>(screen) ||
           dynamic_cast<EnergyScreen*>(screen) || dynamic_cast<Feeding::SatietyScreen*>(screen) ||
           dynamic_cast<Washing::WashingScreen*>(screen);
}

void BubbleTriggerHandler::CallShow(const std::shared_ptr<ITriggerCondition>& condition) {
    // A shut gate changes no state: a bubble that is already up stays up.
    if (!CanBeShow()) return;
    _activeCondition = condition;
    _onShow.Invoke(condition->Type());
    _isActive = true;
}

void BubbleTriggerHandler::CallHide() {
    if (!_isActive || !_activeCondition) return;
    // Listeners run before the state is cleared, so during OnHide ActiveCondition() still gives
    // the condition that is going.
    _onHide.Invoke();
    _isActive = false;
    _activeCondition = nullptr;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
