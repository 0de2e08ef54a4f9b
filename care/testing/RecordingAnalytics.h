/*
 * Stands in for the analytics service in tests: tracked events land in a public list in call
 * order, both JSON arguments are dropped, and the two tasks finish without waiting.
 */
#pragma once
// Analytics that keeps each event as "category/action", for the care mechanics' test scenes.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Testing {

class RecordingAnalytics final : public ::Services::Analytics::IAnalyticsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json, nlohmann::ordered_json) override {
        // "hygiene" with "washing_bubble_pop" is kept as "hygiene/washing_bubble_pop".
        events.push_back(category + "/" + action);
    }
    void SetUserProperty(std::string, nlohmann::ordered_json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }

    // Nothing here clears it.
    std::vector<std::string> events;
};

}  // namespace Game::Care::Testing
