#pragma once
#include "home/commands/MultipleCommandsWrapper.h"

namespace Utils::Commands {

// Starts every command at once, in list order, and completes when all have ended. Fails with the first
// failure in list order; the other commands are not cancelled.
class CommandsBatch final : public MultipleCommandsWrapper {
public:
    engine::Task<> Execute() override;
};

}  // namespace Utils::Commands
