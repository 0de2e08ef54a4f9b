#pragma once
#include "engine/core/Vector3.h"
#include "minigames/snake/Direction.h"

namespace Game::MiniGames::Snake {

class DirectionHelper {
public:
    // The grid step of one move.
    static GridPosition ToVector(Direction direction);
    static Direction GetOppositeDirection(Direction direction);
    // The world rotation (0, angle, 0) of a segment facing the direction: Up looks along +z.
    static engine::Vector3 ToEuler(Direction direction);
};

}  // namespace Game::MiniGames::Snake
