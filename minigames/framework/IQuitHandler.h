#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Tidies its part of the game before the player leaves for home.
class IQuitHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> Quit() = 0;
};

}  // namespace Game::Services::MiniGames
