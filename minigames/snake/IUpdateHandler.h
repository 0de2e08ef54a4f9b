#pragma once
#include <functional>

#include "engine/async/Task.h"
#include "minigames/snake/Direction.h"

namespace Game::MiniGames::Snake {

// One stage of a step of the snake; a true result ends the step before the stages after it.
class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;
    virtual engine::Task<bool> Update(Direction direction, std::function<void()> onGameOver) = 0;
};

}  // namespace Game::MiniGames::Snake
