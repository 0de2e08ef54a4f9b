#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// The daily task: claim the rewards of the day's set. Its description names how many.
class DefaultDailyGameTask : public GameTask, public ITargetCountTask {
public:
    int _targetCount = 0;

    int TargetCount() const override { return _targetCount; }
};

}  // namespace Game::GameTasks
