#pragma once
#include <vector>

#include "sdk/config/data/SessionValuePair.h"

namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride {

// The value of the latest override that has started by the given session (the first one listed among
// equal session numbers), or the default when none has started yet.
template <class T>
T GetValueForSessionNumber(const std::vector<SessionValuePair<T>>& overrides, int sessionNumber,
                           T defaultValue) {
    const SessionValuePair<T>* best = nullptr;
    for (const auto& pair : overrides) {
        if (pair.SessionNumber > sessionNumber) continue;
        if (!best || pair.SessionNumber > best->SessionNumber) best = &pair;
    }
    return best ? best->Value : std::move(defaultValue);
}

}  // namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride
