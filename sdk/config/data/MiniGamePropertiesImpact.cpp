#include "sdk/config/data/MiniGamePropertiesImpact.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::MiniGames {

void from_json(const nlohmann::json& json, MiniGamePropertiesImpact& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "activationEnergy", out.activationEnergy);
    JsonFields::Member(json, "positiveActionsToActivate", out.positiveActionsToActivate);
    JsonFields::Member(json, "positiveActionsToApplyImpact", out.positiveActionsToApplyImpact);
    JsonFields::Member(json, "impact", out.impact);
    JsonFields::Member(json, "maxImpact", out.maxImpact);
}

}  // namespace Configs::RemoteConfig::Data::MiniGames
