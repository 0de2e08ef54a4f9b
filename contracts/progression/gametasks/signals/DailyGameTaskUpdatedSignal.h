/*
 * Carries the daily task concerned, sharing ownership so receivers can keep it.
 */
#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Signals {

struct DailyGameTaskUpdatedSignal {
    std::shared_ptr<GameTask> task;
};

}  // namespace Game::GameTasks::Signals
