/*
 * Reads one wheel slot from JSON: the jackpot flag and, under "rewardsConfig", a nested object
 * that has its own "rewards" list.
 */
#include "sdk/config/data/FortuneWheelSlotConfig.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

void from_json(const nlohmann::json& json, FortuneWheelSlotConfig& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "isJackpot", out.isJackpot);
    JsonFields::Member(json, "rewardsConfig", out.rewardsConfig);
}

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
