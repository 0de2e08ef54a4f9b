#pragma once
// What the task views need of the game tasks that the tasks' own code provides: a task's description
// text and the tasks service's report of a press without a task. Kept in one place, so that the views
// follow the tasks' descriptions by changing these two functions only.
#include <string>

namespace engine {
class Container;
}
namespace Game::GameTasks {
class GameTask;
}
namespace Game::Services::GameTasks {
class IGameTasksService;
}

namespace Game::GameTasks::Views {

// The task's formatted description, as a card shows it.
std::string TaskDescription(const GameTask& task, engine::Container& container);
// Reports "button_pressed" with no task.
void TrackButtonPressed(Services::GameTasks::IGameTasksService& service);

}  // namespace Game::GameTasks::Views
