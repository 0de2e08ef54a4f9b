#pragma once
// A state of the record-and-repeat machine. A state's own waits keep it alive through shared_from_this.
#include <memory>

#include "foundation/utils/statemachine/BaseState.h"

namespace Game::Care::Speech {

class AudioRepeaterState : public Utils::StateMachine::BaseState,
                           public std::enable_shared_from_this<AudioRepeaterState> {
protected:
    AudioRepeaterState() = default;
};

}  // namespace Game::Care::Speech
