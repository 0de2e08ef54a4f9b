#pragma once

namespace Game::Services::MiniGames {

// The common base of the mini-game handler interfaces, so that one registration call can offer an object
// under every handler interface it implements. Handler interfaces derive from it virtually.
class IMiniGameHandler {
public:
    virtual ~IMiniGameHandler() = default;
};

}  // namespace Game::Services::MiniGames
