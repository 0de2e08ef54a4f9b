/*
 * Converts between cell indices and world positions on a staggered grid. CellToWorld computes a
 * centre directly, while WorldToCell guesses a row and column and then compares the CellToWorld
 * centres around that guess, so both directions share one formula. Both read the transform's
 * position at call time and take no account of rotation or scale.
 */
#include "engine/core/HexGridLayout.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

Vector3 HexGridLayout::CellToWorld(HexCell cell) const {
    const Vector3 origin = GetTransform()->GetPosition();
    // Testing the low bit also works for negative rows: -1 & 1 is 1, whereas -1 % 2 would be -1.
    const float shift = (cell.y & 1) != 0 ? cellSize_.x * 0.5f : 0.0f;
    return {origin.x + cellSize_.x * static_cast<float>(cell.x) + shift,
            origin.y + cellSize_.y * 0.75f * static_cast<float>(cell.y), origin.z};
}

std::optional<HexCell> HexGridLayout::WorldToCell(Vector3 world) const {
    const float a = cellSize_.x;
    const float rowStep = cellSize_.y * 0.75f;
    if (!(std::isfinite(a) && std::isfinite(rowStep) && a > 0 && rowStep > 0)) return std::nullopt;
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return std::nullopt;
    const Vector3 origin = GetTransform()->GetPosition();
    const double rowGuess = std::round((static_cast<double>(world.y) - origin.y) / rowStep);
    // Far beyond any board: the cast below would overflow.
    if (std::abs(rowGuess) > 1e8) return std::nullopt;
    std::optional<HexCell> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    // Neighbouring rows overlap vertically, so the rounded row may be one off near a slanted edge.
    for (int dy = -1; dy <= 1; ++dy) {
        const int row = static_cast<int>(rowGuess) + dy;
        const double shift = (row & 1) != 0 ? a * 0.5 : 0.0;
        const double columnGuess = std::round((static_cast<double>(world.x) - origin.x - shift) / a);
        if (std::abs(columnGuess) > 1e8) return std::nullopt;
        for (int dx = -1; dx <= 1; ++dx) {
            const HexCell cell{static_cast<int>(columnGuess) + dx, row};
            const Vector3 centre = CellToWorld(cell);
            const double ex = static_cast<double>(world.x) - centre.x;
            const double ey = static_cast<double>(world.y) - centre.y;
            const double distance = ex * ex + ey * ey;
            // Strict comparison settles ties for the lower row, then the lower column.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = cell;
            }
        }
    }
    return best;
}

}  // namespace engine
