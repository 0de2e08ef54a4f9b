#pragma once
#include <memory>
#include <vector>

#include "contracts/home/commands/Command.h"

namespace Utils::Commands {

// A command made of commands; the kinds differ in how they run them.
class MultipleCommandsWrapper : public Command {
public:
    // Returns this wrapper, so that additions can be chained.
    MultipleCommandsWrapper& Add(std::shared_ptr<Command> command);

protected:
    std::vector<std::shared_ptr<Command>> commands;
};

}  // namespace Utils::Commands
