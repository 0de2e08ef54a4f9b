/*
 * Names the one mini-game to play and carries the tutorial marker. With no target count interface,
 * code that looks for one finds none here; GameTask's pure virtual methods remain for a subclass.
 */
#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "contracts/progression/gametasks/tasks/ITutorialGameTask.h"

namespace Game::GameTasks {

// Finish one play of a given mini-game.
class PlayTutorialMiniGameTask : public GameTask, public IMiniGameTask, public ITutorialGameTask {
public:
    Game::Services::MiniGames::MiniGameType _targetGameType =
        Game::Services::MiniGames::MiniGameType::MusicAndDance;

    Game::Services::MiniGames::MiniGameType MiniGameType() const override { return _targetGameType; }
};

}  // namespace Game::GameTasks
