#pragma once
// The one thing the task views take from the tasks' own code: a task's description text. Kept in one
// place, so that the views follow the tasks' descriptions by changing this function only.
#include <string>

namespace engine {
class Container;
}
namespace Game::GameTasks {
class GameTask;
}

namespace Game::GameTasks::Views {

// The task's formatted description, as a card shows it.
std::string TaskDescription(const GameTask& task, engine::Container& container);

}  // namespace Game::GameTasks::Views
