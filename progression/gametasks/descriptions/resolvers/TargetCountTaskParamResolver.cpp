/*
 * Gives a counting task's target as plain decimal digits, such as "3" for a target of 3, and the
 * empty text for a task that has no target count.
 */
#include "progression/gametasks/descriptions/resolvers/TargetCountTaskParamResolver.h"

#include <string>

#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::Services::GameTasks::Descriptions {

std::string TargetCountTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                                  engine::Container&) const {
    const auto* counted = dynamic_cast<const Game::GameTasks::ITargetCountTask*>(&task);
    return counted ? std::to_string(counted->TargetCount()) : std::string();
}

}  // namespace Game::Services::GameTasks::Descriptions
