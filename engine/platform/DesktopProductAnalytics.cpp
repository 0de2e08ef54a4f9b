/*
 * Keeps analytics calls in memory for inspection and answers the dependency check at once with
 * Available; the app instance id is obtained once, in the constructor, through the store.
 */
#include "engine/platform/DesktopProductAnalytics.h"

#include "engine/platform/PersistentId.h"

namespace engine {

DesktopProductAnalytics::DesktopProductAnalytics(std::shared_ptr<KeyValueStore> store)
    : appInstanceId_(PersistentId::GetOrCreate(store, AppInstanceIdKey)) {}

Task<DependencyStatus> DesktopProductAnalytics::CheckAndFixDependencies() {
    ++checks_;
    return Task<DependencyStatus>::FromResult(DependencyStatus::Available);
}

void DesktopProductAnalytics::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    events_.push_back({name, parameters});
}

void DesktopProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // A repeated name overwrites the earlier value, whereas LogEvent keeps duplicates.
    properties_[name] = value;
}

}  // namespace engine
