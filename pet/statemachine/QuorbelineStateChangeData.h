#pragma once
#include <memory>

namespace Game::Quorbeline::StateMachine {

class AbstractState;

struct QuorbelineStateChangeData {
    std::shared_ptr<AbstractState> currentState;  // just entered
    std::shared_ptr<AbstractState> lastState;     // just left; null for the first state
};

}  // namespace Game::Quorbeline::StateMachine
