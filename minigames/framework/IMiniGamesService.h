#pragma once

namespace Game::Services::MiniGames {

class IMiniGamesService {
public:
    virtual ~IMiniGamesService() = default;

    // Starts the mini-games service; returns when done.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::MiniGames
