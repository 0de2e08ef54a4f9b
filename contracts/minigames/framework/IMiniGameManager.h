#pragma once
#include "contracts/foundation/utils/events/Event.h"

namespace Game::MiniGames {

// The life of a mini-game scene. Each operation starts the matching handlers and runs on by itself;
// callers never wait for it.
class IMiniGameManager {
public:
    virtual ~IMiniGameManager() = default;
    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Respawn() = 0;
    virtual void Restart() = 0;
    virtual void GameOver() = 0;
    virtual void StartGame() = 0;
    virtual void Quit() = 0;
    // Raised once every game-over handler of a GameOver has finished.
    virtual Utils::Events::Event<>& OnGameOver() = 0;
};

}  // namespace Game::MiniGames
