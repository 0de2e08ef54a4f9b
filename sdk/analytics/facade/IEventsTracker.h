#pragma once
// A module that receives every event, with the session values already in its parameters.
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/facade/IAnalyticsModule.h"

namespace TirvelSdk::Analytics {

class IEventsTracker : public virtual IAnalyticsModule {
public:
    virtual void TrackEvent(const std::string& category, const std::string& action,
                            const nlohmann::ordered_json& parameters, const nlohmann::ordered_json& options) = 0;
};

}  // namespace TirvelSdk::Analytics
