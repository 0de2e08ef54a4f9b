#include "home/commands/CommandsSequence.h"

#include <cstddef>

namespace Utils::Commands {

engine::Task<> CommandsSequence::Execute() {
    for (std::size_t position = 0; position < commands.size(); ++position) {
        // Held here, so that a command is not released while it runs.
        const auto command = commands[position];
        co_await command->Execute();
    }
}

}  // namespace Utils::Commands
