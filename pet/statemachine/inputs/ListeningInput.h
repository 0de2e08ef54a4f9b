/*
 * Dataless request to listen; an idle pet answers it with a ListeningState.
 */
#pragma once
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine::Inputs {

class ListeningInput final : public AbstractStateMachineInput {};

}  // namespace Game::Quorbeline::StateMachine::Inputs
