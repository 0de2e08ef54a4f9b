#pragma once
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig::Data::MiniGames {

// How a game's score turns into coins and experience.
struct MiniGameScoreParameters {
    float scoresToExperience = 0;
    float coinsCap = 0;
    float coefA = 0;
    float coefB = 0;

    // The built-in record of a game's key; none for a key no game reads.
    static std::optional<MiniGameScoreParameters> DefaultFor(std::string_view key);

    bool operator==(const MiniGameScoreParameters&) const = default;
};

void from_json(const nlohmann::json& json, MiniGameScoreParameters& out);

}  // namespace Configs::RemoteConfig::Data::MiniGames
