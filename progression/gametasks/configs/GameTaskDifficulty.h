/*
 * Numbers the difficulties of task configs as JSON stores them.
 */
#pragma once

namespace Game::Services::GameTasks {

// Parse accepts 0 to 2 by literal bounds, so a new value must be added there too.
enum class GameTaskDifficulty : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

}  // namespace Game::Services::GameTasks
