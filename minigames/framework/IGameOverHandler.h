#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Stops its part of the game when the player has lost.
class IGameOverHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> GameOver() = 0;
};

}  // namespace Game::Services::MiniGames
