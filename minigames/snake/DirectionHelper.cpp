/*
 * Turns a direction into a grid step, its reverse or a rotation. Each switch covers all four
 * directions, so the lines after it run only for a value outside the enum.
 */
#include "minigames/snake/DirectionHelper.h"

#include "engine/core/Log.h"

namespace Game::MiniGames::Snake {

GridPosition DirectionHelper::ToVector(Direction direction) {
    switch (direction) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
    }
    engine::Log::Error("Unhandled case");
    // The zero step makes Field::GetNeighbourCell return the starting cell itself.
    return {};
}

Direction DirectionHelper::GetOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
    }
    engine::Log::Error("Unhandled case");
    return Direction::Left;
}

// The angles must agree with ToVector: grid x runs along local x and grid y along local z, so
// Right (1, 0) is a quarter turn from Up (0, 1).
engine::Vector3 DirectionHelper::ToEuler(Direction direction) {
    switch (direction) {
        case Direction::Left: return {0, 270, 0};
        case Direction::Right: return {0, 90, 0};
        case Direction::Up: return {0, 0, 0};
        case Direction::Down: return {0, 180, 0};
    }
    engine::Log::Error("Unhandled case");
    return {};
}

}  // namespace Game::MiniGames::Snake
