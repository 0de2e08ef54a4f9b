#pragma once
#include "home/commands/MultipleCommandsWrapper.h"

namespace Utils::Commands {

// Runs the commands one after another. A command added while the sequence runs is run too if the
// sequence has not passed the end; a failure stops the sequence there and fails it.
class CommandsSequence final : public MultipleCommandsWrapper {
public:
    engine::Task<> Execute() override;
};

}  // namespace Utils::Commands
