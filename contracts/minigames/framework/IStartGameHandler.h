#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Gets its part of the game going when the mini-game starts.
class IStartGameHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> StartGame() = 0;
};

}  // namespace Game::Services::MiniGames
