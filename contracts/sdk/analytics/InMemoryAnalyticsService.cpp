/*
 * Appends each event and user property to a vector and answers the id request with nothing.
 * Recording does not depend on Bootstrap, which only sets a flag, and a property set twice is kept
 * as two entries, not overwritten.
 */
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

#include <utility>

namespace Services::Analytics {

engine::Task<> InMemoryAnalyticsService::Bootstrap() {
    _isInitialized = true;
    co_return;
}

void InMemoryAnalyticsService::TrackEvent(std::string category, std::string action,
                                          nlohmann::ordered_json parameters, nlohmann::ordered_json options) {
    _events.push_back({std::move(category), std::move(action), std::move(parameters), std::move(options)});
}

void InMemoryAnalyticsService::SetUserProperty(std::string key, nlohmann::ordered_json value) {
    _userProperties.push_back({std::move(key), std::move(value)});
}

engine::Task<std::optional<std::string>> InMemoryAnalyticsService::GetAnalyticsAppInstanceID() {
    co_return std::nullopt;
}

}  // namespace Services::Analytics
