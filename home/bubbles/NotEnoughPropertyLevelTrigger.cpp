/*
 * Turns a signal about a required property level into a one-shot trigger. The signal handler maps
 * the property to a bubble type and raises a pending flag, which CheckIfValid lowers again.
 * Requests are not queued: two signals before a check leave one pending request.
 */
#include "home/bubbles/NotEnoughPropertyLevelTrigger.h"

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalError.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/CombinedProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

using Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal;

void NotEnoughPropertyLevelTrigger::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
}

void NotEnoughPropertyLevelTrigger::Initialize() {
    if (!_signalBus) return;
    try {
        _subscription = _signalBus->Subscribe<PropertyLevelRequireSignal>(
            [this](const PropertyLevelRequireSignal& signal) { HandlePropertyRequire(signal); });
    } catch (const engine::SignalError& error) {
        // A failed subscription is logged and not passed on, so start-up continues and no signal
        // reaches this trigger.
        engine::Log::Warning("no bubble will name a refused need: {}", error.what());
    }
}

void NotEnoughPropertyLevelTrigger::Dispose() {
    // The subscribed lambda captures a bare this, so the subscription must not outlive the object.
    if (_signalBus) _signalBus->TryUnsubscribe<PropertyLevelRequireSignal>(_subscription);
}

bool NotEnoughPropertyLevelTrigger::CheckIfValid() {
    // A second call without a new signal in between returns false; _type stays as it was, so
    // Type() can still be read after the check.
    if (!_isPending) return false;
    _isPending = false;
    return true;
}

void NotEnoughPropertyLevelTrigger::HandlePropertyRequire(const PropertyLevelRequireSignal& signal) {
    namespace P = Game::Properties;
    if (const P::AbstractProperty* property = signal.property.get()) {
        const engine::TypeId type = property->GetPropertyClass();
        // Four kinds of property share the cleaning bubble. CombinedProperty is matched by
        // dynamic_cast, which accepts derived classes too, while the others are matched by the id
        // that GetPropertyClass reports.
        if (type == engine::TypeIdOf<P::HygieneProperty>() || dynamic_cast<const P::CombinedProperty*>(property) ||
            type == engine::TypeIdOf<P::CleaningProperty>() || type == engine::TypeIdOf<P::WashingProperty>())
            _type = BubbleType::Cleaning;
        else if (type == engine::TypeIdOf<P::EnergyProperty>())
            _type = BubbleType::Energy;
        else if (type == engine::TypeIdOf<P::MoodProperty>())
            _type = BubbleType::Mood;
        else if (type == engine::TypeIdOf<P::SatietyProperty>())
            _type = BubbleType::Satiety;
    }
    _isPending = true;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
