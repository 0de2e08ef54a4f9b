#pragma once
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// The handler registry of a mini-game scene. AddHandler offers the object under every handler interface
// it implements (resume, pause, quit, respawn, restart, game over, start game); an object added twice is
// called twice. The registry does not own its handlers: each one removes itself in its teardown step, and
// one destroyed without that is skipped with a warning.
class IMiniGamesEventsProvider {
public:
    virtual ~IMiniGamesEventsProvider() = default;
    virtual void AddHandler(IMiniGameHandler& handler) = 0;
    virtual void RemoveHandler(IMiniGameHandler& handler) = 0;
};

}  // namespace Game::Services::MiniGames
