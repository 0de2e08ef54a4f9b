#pragma once

namespace Game::Services::Experience {

// The level rose to level.
struct LevelUpSignal {
    int level = 0;
};

}  // namespace Game::Services::Experience
