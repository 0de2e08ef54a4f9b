/*
 * Fills the ads override record from a JSON object, using keys spelled exactly like the fields.
 * The list elements have their own from_json template in SessionValuePair.h, so this function
 * deals only with the outer object.
 */
#include "sdk/config/data/AdsSessionCappingOverride.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride {

void from_json(const nlohmann::json& json, AdsSessionCappingOverride& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "sessionLengthInHours", out.sessionLengthInHours);
    JsonFields::Member(json, "bannerEnabledOverride", out.bannerEnabledOverride);
    JsonFields::Member(json, "interAfterRewardDelayOverride", out.interAfterRewardDelayOverride);
    JsonFields::Member(json, "interTimeoutFirstOverride", out.interTimeoutFirstOverride);
    JsonFields::Member(json, "interTimeoutOverride", out.interTimeoutOverride);
    // In this list and the next, each pair's Value is itself a list of ints, as in
    // {"SessionNumber": 2, "Value": [60, 45]}.
    JsonFields::Member(json, "interTimeoutInSecondsForInterCountOverride",
                       out.interTimeoutInSecondsForInterCountOverride);
    JsonFields::Member(json, "interTimeoutInSecondsForInterCountFirstSessionOverride",
                       out.interTimeoutInSecondsForInterCountFirstSessionOverride);
}

}  // namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride
