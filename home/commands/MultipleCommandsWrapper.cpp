/*
 * Appends commands to the shared list and refuses null, so a wrapper can run an entry without
 * checking it.
 */
#include "home/commands/MultipleCommandsWrapper.h"

#include <stdexcept>

namespace Utils::Commands {

MultipleCommandsWrapper& MultipleCommandsWrapper::Add(std::shared_ptr<Command> command) {
    if (!command) throw std::invalid_argument("MultipleCommandsWrapper::Add: null command");
    commands.push_back(std::move(command));
    return *this;
}

}  // namespace Utils::Commands
