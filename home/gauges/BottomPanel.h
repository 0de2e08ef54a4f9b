#pragma once
// The row of need gauges along the bottom of the home scene: a tap on a gauge switches to its context,
// the current context's gauge is enlarged, and a gauge jumps when an action was refused for its need.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "home/contexts/ContextChangeEventInfo.h"
#include "contracts/home/contexts/ContextType.h"
#include "home/gauges/PropertyLevelView.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class SignalBus;
}

namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

struct TypeToPropertyLevelView {
    Game::Contexts::ContextController::ContextType type = Game::Contexts::ContextController::ContextType::None;
    engine::Ref<PropertyLevel::PropertyLevelView> view;
};

class BottomPanel final : public UI::Kit::Screens::DataBindingView {
public:
    using ContextType = Game::Contexts::ContextController::ContextType;

    void SetEntries(std::vector<TypeToPropertyLevelView> typeToProperty) { _typeToProperty = std::move(typeToProperty); }
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    engine::Task<> SelectProperty(ContextType type, bool switchedByUser);
    // Not the active one: the player is already there.
    void HighlightProperty(ContextType contextType);
    PropertyLevel::PropertyLevelView* GetViewByType(ContextType type) const;
    ContextType CurrentContextType() const { return _currentContextType; }

    void HandleContextChanged(const Game::Contexts::ContextController::ContextChangeEventInfo& eventInfo);
    void HandlePropertyRequire(const Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal& signal);

private:
    std::vector<TypeToPropertyLevelView> _typeToProperty;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    ContextType _currentContextType = ContextType::None;
    engine::SignalSubscription _requireSubscription;
    bool _started = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
