/*
 * Supplies the need changes a mini-game causes, either from a built-in table looked up by key or
 * from a JSON record. Both ways fill the same struct.
 */
#include "sdk/config/data/MiniGamePropertiesImpact.h"

#include <array>

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::MiniGames {

// Matches the key exactly, letter case included. For "plankImpact" the result has activation
// energy 10, thresholds 3 and 1, an impact of Mood +5 and a Mood cap of 40.
std::optional<MiniGamePropertiesImpact> MiniGamePropertiesImpact::DefaultFor(std::string_view key) {
    struct Default {
        std::string_view key;
        int toActivate;
        int toApply;
        float step;
    };
    // The array size must follow the number of rows, since a spare slot would be a zeroed row with
    // an empty key.
    static constexpr std::array<Default, 6> kDefaults = {{
        {"musicAndDanceImpact", 5, 3, 1},
        {"duzevidaravImpact", 10, 5, 1},
        {"plankImpact", 3, 1, 5},
        {"zuvurovezuImpact", 2, 3, 5},
        {"zuzazuZozizImpact", 2, 3, 5},
        {"snakeImpact", 2, 3, 5},
    }};
    using Properties::PropertyType;
    for (const auto& entry : kDefaults)
        if (entry.key == key)
            return MiniGamePropertiesImpact{
                // Activation energy and the Mood cap are the same for all built-in games, so the
                // table leaves them out.
                10,
                entry.toActivate,
                entry.toApply,
                {{PropertyType::Mood, entry.step}},
                std::vector<Properties::PropertyModificationData>{{PropertyType::Mood, 40}}};
    return std::nullopt;
}

void from_json(const nlohmann::json& json, MiniGamePropertiesImpact& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "activationEnergy", out.activationEnergy);
    JsonFields::Member(json, "positiveActionsToActivate", out.positiveActionsToActivate);
    JsonFields::Member(json, "positiveActionsToApplyImpact", out.positiveActionsToApplyImpact);
    JsonFields::Member(json, "impact", out.impact);
    JsonFields::Member(json, "maxImpact", out.maxImpact);
}

}  // namespace Configs::RemoteConfig::Data::MiniGames
