#pragma once
#include <memory>

#include "contracts/minigames/framework/MiniGameConfig.h"

namespace Game::Services::MiniGames {

class IMiniGamesService {
public:
    virtual ~IMiniGamesService() = default;

    // Starts the mini-games service; returns when done.
    virtual void Bootstrap() = 0;
    // The game to suggest to the player; none while no game has a configuration.
    virtual std::shared_ptr<const MiniGameConfig> GetPriorGameConfig() const { return nullptr; }
};

}  // namespace Game::Services::MiniGames
