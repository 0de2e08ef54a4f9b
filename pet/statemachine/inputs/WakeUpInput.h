/*
 * Dataless request on which a sleeping pet changes to idle.
 */
#pragma once
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine::Inputs {

class WakeUpInput final : public AbstractStateMachineInput {};

}  // namespace Game::Quorbeline::StateMachine::Inputs
