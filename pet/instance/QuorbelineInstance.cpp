/*
 * Brings the pet up asynchronously and then drives it: initialisation awaits the view, builds the
 * state machine around this instance and announces it, while Tick and Dispose forward to that
 * machine once it exists.
 */
#include "pet/instance/QuorbelineInstance.h"

#include "engine/core/Log.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::Quorbeline {

void QuorbelineInstance::Inject(engine::Injector& in) {
    in.Resolve(_viewProvider);
    in.Resolve(_signalBus);
}

void QuorbelineInstance::Initialize() { InitializeAsync().Forget(); }

engine::Task<> QuorbelineInstance::InitializeAsync() {
    const std::weak_ptr<bool> alive = _alive;
    engine::Ref<View::QuorbelineView> view = co_await _viewProvider->GetViewInstance();
    // The instance may be destroyed during the await, so the weak copy kept in the coroutine is
    // tested before any member is touched.
    if (alive.expired()) co_return;
    if (!view) throw std::runtime_error("QuorbelineInstance: the view provider gave no view");
    _view = view;
    view->TryPrepareToUse();
    _stateMachine = std::make_shared<StateMachine::StateMachine>(*this);
    _stateMachine->Start(std::make_shared<StateMachine::States::IdleState>(_stateMachine));
    // Fired last, since listeners may use the view and the state machine at once.
    _signalBus->Fire<Signals::Generic::QuorbelineInstanceReady>();
}

void QuorbelineInstance::Tick() {
    if (_stateMachine) _stateMachine->Tick();
}

void QuorbelineInstance::Dispose() {
    if (_stateMachine) _stateMachine->Stop();
}

}  // namespace Game::Quorbeline
