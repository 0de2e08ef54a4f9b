#pragma once

namespace Game::Services::GameStats {

// The number of context switches after an increment.
struct GameContextChange {
    int changesCount = 0;
};

}  // namespace Game::Services::GameStats
