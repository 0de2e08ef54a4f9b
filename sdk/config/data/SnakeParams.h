/*
 * Holds the snake game's field size, step time and respawn setting, all zero until read from JSON.
 */
#pragma once
#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig::Data::MiniGames {

struct SnakeParams {
    // Written as {"x": ..., "y": ...}.
    struct Dimensions {
        int x = 0;
        int y = 0;

        bool operator==(const Dimensions&) const = default;
    };

    Dimensions fieldDimensions;
    float iterationTime = 0;  // seconds
    int respawnGoBackCount = 0;

    bool operator==(const SnakeParams&) const = default;
};

// The nested type needs an overload of its own, since the library cannot convert a plain struct by
// itself.
void from_json(const nlohmann::json& json, SnakeParams::Dimensions& out);
void from_json(const nlohmann::json& json, SnakeParams& out);

}  // namespace Configs::RemoteConfig::Data::MiniGames
