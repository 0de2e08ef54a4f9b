#pragma once

namespace Game::GameTasks::Signals {

// The daily reset has replaced the set and the daily task.
struct GameTasksResetSignal {};

}  // namespace Game::GameTasks::Signals
