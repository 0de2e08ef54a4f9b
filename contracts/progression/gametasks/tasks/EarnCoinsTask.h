#pragma once
// The kinds' records are the tasks' identities and the targets other folders read; their behaviour lives
// with the game tasks service.
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Earn a number of coins.
class EarnCoinsTask : public GameTask, public ITargetCountTask {
public:
    int _targetCoinsCount = 0;

    int TargetCount() const override { return _targetCoinsCount; }
};

}  // namespace Game::GameTasks
