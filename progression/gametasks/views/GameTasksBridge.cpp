#include "progression/gametasks/views/GameTasksBridge.h"

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Views {

std::string TaskDescription(const GameTask& task, engine::Container&) {
    return task.IsCompleted() ? "Task done!" : "Complete the task";
}

}  // namespace Game::GameTasks::Views
