#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameConfig.h"

namespace Game::Services::MiniGames {

// The answers without any game (a stand-in's): nothing open, nothing locked, no suggestion, multiplier 1.
class IMiniGamesService {
public:
    virtual ~IMiniGamesService() = default;

    // The unlocked games, in the catalogue's order, then as they were unlocked.
    virtual const std::vector<MiniGameType>& ActiveGames() const {
        static const std::vector<MiniGameType> kNone;
        return kNone;
    }
    // The reward multiplier of the suggested game.
    virtual std::int32_t Multiplier() const { return 1; }
    // The experience one run may earn, before the multiplier.
    virtual std::int32_t XpCapForSession() const { return 0; }
    // Starts the mini-games service; returns when done.
    virtual void Bootstrap() = 0;
    // Locked while the player's level is below the game's reward level; lockLevel is -1 for a game that
    // no level unlocks.
    virtual bool IsGameLocked(MiniGameType, std::int32_t& lockLevel) const {
        lockLevel = -1;
        return false;
    }
    // Stores value when it beats the game's best score; gives the best. 0 only reads.
    virtual std::int32_t GetBestScore(MiniGameType, std::int32_t value) { return value; }
    // The game to suggest to the player; none while no game has a configuration.
    virtual std::shared_ptr<const MiniGameConfig> GetPriorGameConfig() const { return nullptr; }
    // The multiplier a visit of this game gets: Multiplier() for the suggested game once the player has
    // opened a game, else 1.
    virtual std::int32_t GetMultiplierForGame(MiniGameType) const { return 1; }
};

}  // namespace Game::Services::MiniGames
