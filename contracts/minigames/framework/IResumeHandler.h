#pragma once
#include "engine/async/Task.h"
#include "contracts/minigames/framework/IMiniGameHandler.h"

namespace Game::Services::MiniGames {

// Lets its part of the game go on when the mini-game resumes.
class IResumeHandler : public virtual IMiniGameHandler {
public:
    virtual engine::Task<> Resume() = 0;
};

}  // namespace Game::Services::MiniGames
