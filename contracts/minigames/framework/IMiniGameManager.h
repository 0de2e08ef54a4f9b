#pragma once

namespace Game::MiniGames {

// The running mini-game, as the screens over it see it.
class IMiniGameManager {
public:
    virtual ~IMiniGameManager() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Game::MiniGames
