#pragma once
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::InGameEvents {

// A mini-game that earned coins raised its reward screen.
struct MiniGameCompletedEvent {
    Services::MiniGames::MiniGameType gameType = Services::MiniGames::MiniGameType::MusicAndDance;
    int totalScore = 0;
};

}  // namespace Game::InGameEvents
