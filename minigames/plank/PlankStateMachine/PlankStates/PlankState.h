/*
 * Gives the plank states a common base, which their state machine takes as its type argument.
 */
#pragma once
#include "foundation/utils/statemachine/BaseState.h"

namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates {

class PlankState : public Utils::StateMachine::BaseState {};

}  // namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates
