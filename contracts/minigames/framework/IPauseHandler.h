#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Freezes its part of the game when the mini-game pauses.
class IPauseHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> Pause() = 0;
};

}  // namespace Game::Services::MiniGames
