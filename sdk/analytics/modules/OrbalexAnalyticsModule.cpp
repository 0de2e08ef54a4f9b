#include "sdk/analytics/modules/OrbalexAnalyticsModule.h"

#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/orbalex/Orbalex.h"

namespace TirvelSdk::Analytics {

void OrbalexAnalyticsModule::Initialize() {
    Orbalex::Initialize();
    Analytics::RegisterAnalyticsModule(shared_from_this());
}

void OrbalexAnalyticsModule::SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) {
    Orbalex::SetUserProperty(name, value);
}

void OrbalexAnalyticsModule::TrackEvent(const std::string& category, const std::string& action,
                                        const nlohmann::ordered_json& parameters, const nlohmann::ordered_json&) {
    Orbalex::TrackEvent(category + "_" + action, parameters);
}

}  // namespace TirvelSdk::Analytics
