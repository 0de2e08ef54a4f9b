#pragma once
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::GameTasks {

// A task about one mini-game; the mini-games service suggests that game while the task is open.
class IMiniGameTask {
public:
    virtual ~IMiniGameTask() = default;
    virtual Game::Services::MiniGames::MiniGameType MiniGameType() const = 0;
};

}  // namespace Game::GameTasks
