#pragma once
#include <optional>

#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Services::MiniGames {

// A game was unlocked as a level reward; a reward without a game carries none.
struct MiniGameApplySignal {
    std::optional<MiniGameType> miniGameType;
};

}  // namespace Game::Services::MiniGames
