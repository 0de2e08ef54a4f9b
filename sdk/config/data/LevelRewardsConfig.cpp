/*
 * Reads a reward set from a JSON object that wraps the list in "rewards"; a bare array is another
 * form.
 */
#include "sdk/config/data/LevelRewardsConfig.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

void from_json(const nlohmann::json& json, LevelRewardsConfig& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "rewards", out.rewards);
}

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
