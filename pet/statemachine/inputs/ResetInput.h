/*
 * Dataless request that takes a listening or speaking pet back to idle.
 */
#pragma once
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine::Inputs {

class ResetInput final : public AbstractStateMachineInput {};

}  // namespace Game::Quorbeline::StateMachine::Inputs
