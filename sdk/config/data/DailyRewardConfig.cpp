/*
 * Reads the daily rewards from a JSON object whose "rewardsConfig" list holds objects in the
 * LevelRewardsConfig form.
 */
#include "sdk/config/data/DailyRewardConfig.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

void from_json(const nlohmann::json& json, DailyRewardConfig& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "rewardsConfig", out.rewardsConfig);
}

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
