#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Have the pet repeat a recording a number of times.
class TalkToPommiMultipleTimesTask : public GameTask, public ITargetCountTask {
public:
    int _targetCount = 0;

    int TargetCount() const override { return _targetCount; }
};

}  // namespace Game::GameTasks
