#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/data/PropertyModificationData.h"

namespace Configs::RemoteConfig::Data::MiniGames {

struct MiniGamePropertiesImpact {
    float activationEnergy = 0;
    int positiveActionsToActivate = 0;
    int positiveActionsToApplyImpact = 0;
    std::vector<Properties::PropertyModificationData> impact;
    std::vector<Properties::PropertyModificationData> maxImpact;

    bool operator==(const MiniGamePropertiesImpact&) const = default;
};

void from_json(const nlohmann::json& json, MiniGamePropertiesImpact& out);

}  // namespace Configs::RemoteConfig::Data::MiniGames
