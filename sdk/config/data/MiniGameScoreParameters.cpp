/*
 * Supplies the numbers for scoring a mini-game, from a built-in table looked up by key or from a
 * JSON record.
 */
#include "sdk/config/data/MiniGameScoreParameters.h"

#include <array>
#include <utility>

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::MiniGames {

std::optional<MiniGameScoreParameters> MiniGameScoreParameters::DefaultFor(std::string_view key) {
    // The values are positional: scoresToExperience, coinsCap, coefA, coefB. All four are floats,
    // so reordering the fields in the struct would still compile but move the numbers to the wrong
    // fields. For "snakeScoreParameters" they are 0.5, 1500, 1.5 and 5.
    static constexpr std::array<std::pair<std::string_view, MiniGameScoreParameters>, 6> kDefaults = {{
        {"musicAndDanceScoreParameters", {2, 1550, 1.5f, 7.5f}},
        {"duzevIdaravScoreParameters", {1, 1500, 1.45f, 15}},
        {"plankScoreParameters", {2, 1650, 1.5f, 8}},
        {"zuvurOvezuScoreParameters", {2, 1550, 1.5f, 15}},
        {"zuzazuZozizScoreParameters", {2, 1650, 1.5f, 5}},
        {"snakeScoreParameters", {0.5f, 1500, 1.5f, 5}},
    }};
    // The comparison is case-sensitive, and the caller gets its own copy of the row.
    for (const auto& [name, parameters] : kDefaults)
        if (name == key) return parameters;
    return std::nullopt;
}

void from_json(const nlohmann::json& json, MiniGameScoreParameters& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "scoresToExperience", out.scoresToExperience);
    JsonFields::Member(json, "coinsCap", out.coinsCap);
    JsonFields::Member(json, "coefA", out.coefA);
    JsonFields::Member(json, "coefB", out.coefB);
}

}  // namespace Configs::RemoteConfig::Data::MiniGames
