/*
 * Carries the assigned tasks in its own list, sharing ownership of each task.
 */
#pragma once
#include <memory>
#include <vector>

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Signals {

struct NewGameTasksAssignedSignal {
    std::vector<std::shared_ptr<GameTask>> tasks;
};

}  // namespace Game::GameTasks::Signals
