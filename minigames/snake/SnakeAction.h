#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "minigames/snake/Direction.h"

namespace Game::MiniGames::Snake {

class Cell;

enum class SnakeActionType : std::int32_t { Move = 0, Grow = 1 };

// One step of the history a continue winds back: a move keeps the tail's cell and direction before it,
// a growth nothing.
struct SnakeAction {
    SnakeActionType type = SnakeActionType::Move;
    engine::Ref<Cell> cell;
    Direction direction = Direction::Left;
};

}  // namespace Game::MiniGames::Snake
