#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks {

// The daily task: claim the rewards of the day's set.
class DefaultDailyGameTask : public GameTask {
public:
    int _targetCount = 0;
};

}  // namespace Game::GameTasks
