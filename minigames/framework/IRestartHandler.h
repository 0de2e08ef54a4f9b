#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Tidies its part of the game before its scene is loaded again.
class IRestartHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> Restart() = 0;
};

}  // namespace Game::Services::MiniGames
