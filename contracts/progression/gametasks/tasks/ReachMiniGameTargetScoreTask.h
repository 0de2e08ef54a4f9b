#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Score at least a number of points in one play of one mini-game.
class ReachMiniGameTargetScoreTask : public GameTask, public IMiniGameTask, public ITargetCountTask {
public:
    Game::Services::MiniGames::MiniGameType _targetGameType =
        Game::Services::MiniGames::MiniGameType::MusicAndDance;
    int _targetScores = 0;

    Game::Services::MiniGames::MiniGameType MiniGameType() const override { return _targetGameType; }
    int TargetCount() const override { return _targetScores; }
};

}  // namespace Game::GameTasks
