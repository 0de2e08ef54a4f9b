#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Melt a number of substances into food.
class MeltMultipleSubstancesTask : public GameTask, public ITargetCountTask {
public:
    int _targetEventsCount = 0;

    int TargetCount() const override { return _targetEventsCount; }
};

}  // namespace Game::GameTasks
