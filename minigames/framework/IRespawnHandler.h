#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Puts the player back into play after a continue was earned.
class IRespawnHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> Respawn() = 0;
};

}  // namespace Game::Services::MiniGames
