#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Signals {

struct GameTaskCompletedSignal {
    std::shared_ptr<GameTask> task;
    // The experience its claim pays.
    int awardedXP = 0;
};

}  // namespace Game::GameTasks::Signals
