#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/data/PropertyModificationData.h"

namespace Configs::RemoteConfig::Data::MiniGames {

struct MiniGamePropertiesImpact {
    float activationEnergy = 0;
    int positiveActionsToActivate = 0;
    int positiveActionsToApplyImpact = 0;
    std::vector<Properties::PropertyModificationData> impact;
    // None: no cap at all. A list caps each need it names and holds every other need at 0.
    std::optional<std::vector<Properties::PropertyModificationData>> maxImpact;

    // The built-in record of a game's key; none for a key no game reads.
    static std::optional<MiniGamePropertiesImpact> DefaultFor(std::string_view key);

    bool operator==(const MiniGamePropertiesImpact&) const = default;
};

void from_json(const nlohmann::json& json, MiniGamePropertiesImpact& out);

}  // namespace Configs::RemoteConfig::Data::MiniGames
