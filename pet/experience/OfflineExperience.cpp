/*
 * Fills the offline experience settings from a JSON object with three named members.
 */
#include "pet/experience/OfflineExperience.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Game::Services::Experience {

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// its type.
void from_json(const nlohmann::json& json, OfflineExperience& out) {
    using namespace Configs::RemoteConfig::Data;
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "levelRequirement", out.levelRequirement);
    JsonFields::Member(json, "experiencePerHour", out.experiencePerHour);
    JsonFields::Member(json, "experienceCap", out.experienceCap);
}

}  // namespace Game::Services::Experience
