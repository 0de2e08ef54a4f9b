#pragma once
// A module that receives every user property.
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/facade/IAnalyticsModule.h"

namespace TirvelSdk::Analytics {

class IUserPropsTracker : public virtual IAnalyticsModule {
public:
    virtual void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) = 0;
};

}  // namespace TirvelSdk::Analytics
