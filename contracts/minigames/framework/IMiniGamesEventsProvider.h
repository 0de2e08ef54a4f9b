#pragma once
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// The handler registry of a mini-game scene. AddHandler offers the object under every handler interface it
// implements; when the game pauses or resumes, the registry awaits every registered pause or resume handler.
// The registry does not own its handlers: each one removes itself in its teardown step.
class IMiniGamesEventsProvider {
public:
    virtual ~IMiniGamesEventsProvider() = default;
    virtual void AddHandler(IMiniGameHandler& handler) = 0;
    virtual void RemoveHandler(IMiniGameHandler& handler) = 0;
};

}  // namespace Game::Services::MiniGames
