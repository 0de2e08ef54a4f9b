#pragma once
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::InGameEvents {

// A mini-game is being loaded.
struct MiniGameStartedEvent {
    Services::MiniGames::MiniGameType gameType = Services::MiniGames::MiniGameType::MusicAndDance;
};

}  // namespace Game::InGameEvents
