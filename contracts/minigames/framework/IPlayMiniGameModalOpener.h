#pragma once
// Queues the modal that sends a player short of coins to the mini-games; bound by the mini-games' side,
// so that the shops below them can offer it.

namespace Game::MiniGames {

class IPlayMiniGameModalOpener {
public:
    virtual ~IPlayMiniGameModalOpener() = default;
    // Tells how many coins are missing.
    virtual void Open(int missingCoins) = 0;
};

}  // namespace Game::MiniGames
