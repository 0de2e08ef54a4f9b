/*
 * Gives the pet's states their default input rule and guarded access to the machine, which they
 * hold only weakly. Each method locks that reference first and does nothing, or returns null or
 * false, once the machine is gone.
 */
#include "pet/statemachine/AbstractState.h"

#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/ResetInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/SleepState.h"

namespace Game::Quorbeline::StateMachine {

AbstractState::AbstractState(const std::shared_ptr<StateMachine>& stateMachine) : stateMachine(stateMachine) {}

std::shared_ptr<AbstractState> AbstractState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    auto machine = Machine();
    if (!machine || !input) return nullptr;
    if (dynamic_cast<const Inputs::ResetInput*>(input)) return std::make_shared<States::IdleState>(machine);
    if (dynamic_cast<const Inputs::SleepInput*>(input)) return std::make_shared<States::SleepState>(machine);
    return nullptr;
}

View::QuorbelineView* AbstractState::GetView() const {
    auto machine = Machine();
    return machine ? machine->Instance().View() : nullptr;
}

bool AbstractState::IsCurrent() const {
    auto machine = Machine();
    // Compares the object, not its class: a newer state of the same type does not count.
    return machine && machine->CurrentState().get() == this;
}

void AbstractState::ReturnToIdle() {
    auto machine = Machine();
    // A late step of a state already left must not throw its successor back to idle.
    if (!machine || machine->CurrentState().get() != this) return;
    machine->SetNewState(std::make_shared<States::IdleState>(machine));
}

}  // namespace Game::Quorbeline::StateMachine
