#pragma once

namespace Game::Services::Experience {

// Experience credited in one step; the level bars animate by it.
struct XPGainedSignal {
    float value = 0;
};

}  // namespace Game::Services::Experience
