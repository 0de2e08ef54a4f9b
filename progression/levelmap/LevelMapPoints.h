#pragma once
// The pet's standing point of every level, in level order: entry n - 1 belongs to level n.
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"

namespace Game::LevelMap {

struct LevelMapPoints {
    static constexpr const char* Id = "levelMapTumboPoints";

    std::vector<engine::Vector3> points;

    // None for a level without a point (0, or past the map's end).
    std::optional<engine::Vector3> OfLevel(int level) const {
        if (level < 1 || level > static_cast<int>(points.size())) return std::nullopt;
        return points[static_cast<std::size_t>(level - 1)];
    }
};

}  // namespace Game::LevelMap
