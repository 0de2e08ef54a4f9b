/*
 * Pairs a target mini-game with a required number of plays and hands both out through two small
 * interfaces. The class stays abstract: progress, start and disposal are left to a subclass.
 */
#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Finish good plays of one mini-game a number of times.
class PlayMiniGameMultipleTimesTask : public GameTask, public IMiniGameTask, public ITargetCountTask {
public:
    Game::Services::MiniGames::MiniGameType _targetGameType =
        Game::Services::MiniGames::MiniGameType::MusicAndDance;
    int _targetCount = 0;

    Game::Services::MiniGames::MiniGameType MiniGameType() const override { return _targetGameType; }
    int TargetCount() const override { return _targetCount; }
};

}  // namespace Game::GameTasks
