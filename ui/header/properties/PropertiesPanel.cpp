#include "ui/header/properties/PropertiesPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"

namespace UI::Components::PropertiesPanel {

using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

void PropertiesPanel::Setup(engine::RectTransform* horizontalLayout, std::vector<TypeToProperty> typeToProperty) {
    _horizontalLayoutRectTransform = horizontalLayout;
    _typeToProperty = std::move(typeToProperty);
}

void PropertiesPanel::Inject(engine::Injector& in) {
    // A header shown without a game (tests, tools) has no one to ask.
    in.TryResolve(_signalBus);
    in.TryResolve(_tutorialService);
}

void PropertiesPanel::Start() {
    for (const TypeToProperty& entry : _typeToProperty) {
        engine::GameObject* view = entry.view.Get();
        engine::Button* button = view ? view->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The gauges are the panel's children: the listener goes with them.
        button->OnClick().Add([this, type = entry.type] { HandleTap(type); });
    }
}

void PropertiesPanel::HandleTap(ContextType type) {
    // Before the first-run flow is over the tutorial decides where the player goes.
    if (!_signalBus || !_tutorialService || !_tutorialService->IsGameFlowTutorialCompleted()) return;
    TopLevelContextChangeRequestSignal signal;
    signal.type = type;
    _signalBus->Fire(signal);
}

void PropertiesPanel::SetActiveProperties(const std::vector<ContextType>& types) {
    for (const TypeToProperty& entry : _typeToProperty) {
        engine::GameObject* view = entry.view.Get();
        if (view) view->SetActive(std::find(types.begin(), types.end(), entry.type) != types.end());
    }
}

void PropertiesPanel::SetAllPropertiesActive() {
    for (const TypeToProperty& entry : _typeToProperty)
        if (engine::GameObject* view = entry.view.Get()) view->SetActive(true);
}

}  // namespace UI::Components::PropertiesPanel
