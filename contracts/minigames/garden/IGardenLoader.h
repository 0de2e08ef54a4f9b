#pragma once
// Opens the garden; bound by the mini-games, so that the satiety screen below them can open it.
#include "engine/async/Task.h"

namespace Game::MiniGames::Garden {

class IGardenLoader {
public:
    virtual ~IGardenLoader() = default;
    // Callers do not await it: the garden replaces the scene they live in. A load that fails is logged.
    virtual engine::Task<> Load() = 0;
};

}  // namespace Game::MiniGames::Garden
