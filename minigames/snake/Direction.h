#pragma once
#include <cstdint>

namespace Game::MiniGames::Snake {

// The grid's walking directions; Up is the grid's +y, which the camera shows as the screen's up.
enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// A cell's index in the grid, or a step between cells.
struct GridPosition {
    int x = 0;
    int y = 0;
    bool operator==(const GridPosition&) const = default;
};

}  // namespace Game::MiniGames::Snake
