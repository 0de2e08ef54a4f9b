/*
 * Connects the gauges with the context system in both directions. A tap on a gauge asks the system
 * to switch, and the gauge is enlarged only when the change event comes back, so switches started
 * elsewhere, such as by the arrows, move the enlargement too. Separately, a signal about a
 * required need makes the matching gauge jump. Entries have to be set before Start, which attaches
 * the click handlers.
 */
#include "home/gauges/BottomPanel.h"

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalError.h"
#include "home/contexts/ContextControlSystem.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

using Game::Contexts::ContextController::ContextControlSystem;

void BottomPanel::Inject(engine::Injector& in) {
    // Both are optional: without the bus no gauge jumps, and without the context system taps do
    // nothing.
    in.TryResolve(_signalBus);
    in.TryResolve(_contextControlSystem);
}

void BottomPanel::Start() {
    // Set first, so that OnDestroy knows there may be listeners to remove; a panel destroyed
    // before Start has none.
    _started = true;
    if (_signalBus) {
        try {
            _requireSubscription =
                _signalBus->Subscribe<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>(
                    [this](const auto& signal) { HandlePropertyRequire(signal); });
        } catch (const engine::SignalError& error) {
            // A home scene without its pet refuses no action for a need.
            engine::Log::Warning("the bottom panel's gauges will not jump: {}", error.what());
        }
    }
    // The event is static and does not belong to this panel, so OnDestroy has to remove the same
    // object and method pair, or the event would call into a destroyed panel.
    ContextControlSystem::OnContextChanged().AddListener({this, &BottomPanel::HandleContextChanged});
    for (const TypeToPropertyLevelView& entry : _typeToProperty) {
        PropertyLevel::PropertyLevelView* view = entry.view.Get();
        if (!view || !view->Button()) continue;
        // Copied so that the handler holds its own value and not a reference into the entry. The
        // click cannot wait for the switch, hence Forget.
        const ContextType type = entry.type;
        view->Button()->OnClick().Add([this, type] { SelectProperty(type, true).Forget(); });
    }
}

void BottomPanel::OnDestroy() {
    if (!_started) return;
    if (_signalBus) _signalBus->TryUnsubscribe<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>(_requireSubscription);
    ContextControlSystem::OnContextChanged().RemoveListener({this, &BottomPanel::HandleContextChanged});
}

engine::Task<> BottomPanel::SelectProperty(ContextType type, bool switchedByUser) {
    if (!_contextControlSystem) co_return;
    co_await _contextControlSystem->ActivateSpecificContext(type, switchedByUser);
}

PropertyLevel::PropertyLevelView* BottomPanel::GetViewByType(ContextType type) const {
    // The first entry of the type wins. The result is null for a type with no entry, and callers
    // check for that.
    for (const TypeToPropertyLevelView& entry : _typeToProperty)
        if (entry.type == type) return entry.view.Get();
    return nullptr;
}

void BottomPanel::HighlightProperty(ContextType contextType) {
    PropertyLevel::PropertyLevelView* view = GetViewByType(contextType);
    if (view && !view->IsActive()) view->Highlight();
}

void BottomPanel::HandleContextChanged(const Game::Contexts::ContextController::ContextChangeEventInfo& eventInfo) {
    // The old gauge shrinks before the new one grows, so an event that repeats the current type
    // still ends with it enlarged. A context without a gauge leaves the whole row small.
    if (_currentContextType != ContextType::None)
        if (PropertyLevel::PropertyLevelView* old = GetViewByType(_currentContextType)) old->SetActive(false);
    _currentContextType = eventInfo.CurrentContextType;
    if (PropertyLevel::PropertyLevelView* view = GetViewByType(_currentContextType)) view->SetActive(true);
}

void BottomPanel::HandlePropertyRequire(const Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal& signal) {
    if (!signal.property) return;
    const engine::TypeId type = signal.property->GetPropertyClass();
    // The class must match exactly. Properties of other classes, such as cleaning or washing, fall
    // through and move no gauge.
    if (type == engine::TypeIdOf<Game::Properties::MoodProperty>()) HighlightProperty(ContextType::Mood);
    else if (type == engine::TypeIdOf<Game::Properties::SatietyProperty>()) HighlightProperty(ContextType::Satiety);
    else if (type == engine::TypeIdOf<Game::Properties::HygieneProperty>()) HighlightProperty(ContextType::Hygiene);
    else if (type == engine::TypeIdOf<Game::Properties::EnergyProperty>()) HighlightProperty(ContextType::Energy);
}

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
