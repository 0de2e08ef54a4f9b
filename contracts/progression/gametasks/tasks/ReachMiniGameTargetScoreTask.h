#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"

namespace Game::GameTasks {

class ReachMiniGameTargetScoreTask final : public GameTask, public IMiniGameTask {
public:
    Game::Services::MiniGames::MiniGameType miniGameType =
        Game::Services::MiniGames::MiniGameType::MusicAndDance;

    Game::Services::MiniGames::MiniGameType MiniGameType() const override { return miniGameType; }
};

}  // namespace Game::GameTasks
