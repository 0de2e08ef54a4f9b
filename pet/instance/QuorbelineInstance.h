#pragma once
// The pet: joins its view to its behaviour. Initialised by the scene's container, it prepares the view,
// starts the state machine idle and fires QuorbelineInstanceReady; its tick is the states' one update a
// frame.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/providers/IQuorbelineViewProvider.h"

namespace Game::Quorbeline {

class QuorbelineInstance final : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);

    View::QuorbelineView* View() const { return _view.Get(); }
    // Null until initialisation has run.
    const std::shared_ptr<StateMachine::StateMachine>& StateMachine() const { return _stateMachine; }

    void Initialize() override;
    void Tick() override;
    // Stops the states' updates; inputs are still processed.
    void Dispose() override;

private:
    engine::Task<> InitializeAsync();

    std::shared_ptr<View::Providers::IQuorbelineViewProvider> _viewProvider;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::Ref<View::QuorbelineView> _view;
    std::shared_ptr<StateMachine::StateMachine> _stateMachine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Quorbeline
