/*
 * Holds the session-dependent ads overrides as lists of session/value pairs, one list per setting.
 * GetValueForSessionNumber picks the value in force for a session from such a list.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/data/SessionValuePair.h"

namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride {

// Per-session overrides of the ads settings; an empty list overrides nothing.
struct AdsSessionCappingOverride {
    int sessionLengthInHours = 0;
    std::vector<SessionValuePair<bool>> bannerEnabledOverride;
    std::vector<SessionValuePair<int>> interAfterRewardDelayOverride;
    std::vector<SessionValuePair<int>> interTimeoutFirstOverride;
    std::vector<SessionValuePair<int>> interTimeoutOverride;
    std::vector<SessionValuePair<std::vector<int>>> interTimeoutInSecondsForInterCountOverride;
    std::vector<SessionValuePair<std::vector<int>>> interTimeoutInSecondsForInterCountFirstSessionOverride;

    // Lists compare element by element, so the same pairs in another order make two records
    // unequal, even where lookups would give the same values.
    bool operator==(const AdsSessionCappingOverride&) const = default;
};

void from_json(const nlohmann::json& json, AdsSessionCappingOverride& out);

}  // namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride
