#include "home/commands/CommandsBatch.h"

#include <exception>
#include <vector>

#include "engine/async/WhenAll.h"

namespace Utils::Commands {

engine::Task<> CommandsBatch::Execute() {
    // Copies, so that commands added while the batch runs wait for its next run and nothing the batch
    // awaits is released under it.
    const auto running = commands;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(running.size());
    for (const auto& command : running) {
        // A command that throws instead of failing its task must not keep the later ones from starting.
        try {
            tasks.push_back(command->Execute());
        } catch (...) {
            tasks.push_back(engine::Task<>::FromException(std::current_exception()));
        }
    }
    co_await engine::WhenAll(std::move(tasks));
}

}  // namespace Utils::Commands
