/*
 * Follows one pet's state machine on behalf of a handler. Start listens at once when the machine
 * exists, otherwise it waits on the signal bus for readiness, and both ways meet in Attach. Stop
 * undoes whichever of the two is in place.
 */
#include "pet/audio/PetStateChangeListener.h"

#include <utility>

#include "pet/instance/QuorbelineInstanceReady.h"

namespace Game::Quorbeline::Audio {

void PetStateChangeListener::Start(std::shared_ptr<QuorbelineInstance> instance,
                                   std::shared_ptr<engine::SignalBus> signalBus, Handler handler) {
    // A second Start has to drop the old subscription while the old bus and machine are still
    // held.
    Stop();
    _instance = std::move(instance);
    _signalBus = std::move(signalBus);
    _handler = std::move(handler);
    if (!_instance) return;
    if (_instance->StateMachine()) {
        Attach();
    } else if (_signalBus) {
        _signalBus->Subscribe<Signals::Generic::QuorbelineInstanceReady>(this, &PetStateChangeListener::Attach);
        _waitingForReady = true;
    }
}

void PetStateChangeListener::Attach() {
    if (_waitingForReady && _signalBus)
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &PetStateChangeListener::Attach);
    _waitingForReady = false;
    // A machine already held means the listener is added, so a repeated call does not add it
    // twice.
    if (_machine || !_instance || !_instance->StateMachine()) return;
    _machine = _instance->StateMachine();
    _machine->OnStateChange().AddListener({this, &PetStateChangeListener::OnStateChange});
}

void PetStateChangeListener::OnStateChange(const StateMachine::QuorbelineStateChangeData& data) {
    if (_handler) _handler(data);
}

void PetStateChangeListener::Stop() {
    if (_waitingForReady && _signalBus)
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &PetStateChangeListener::Attach);
    _waitingForReady = false;
    // Without a machine there is no listener to remove, so Stop can be called before Start or
    // twice in a row.
    if (_machine) _machine->OnStateChange().RemoveListener({this, &PetStateChangeListener::OnStateChange});
    _machine.reset();
}

}  // namespace Game::Quorbeline::Audio
