#pragma once
// The studio's analytics facade: fans every event and user property out to the registered modules, in
// registration order, and adds this run's "session_number" and "retention_day" (as text) to every
// event's parameters. A module that throws is logged and the later modules still get the call. The
// lists live in the run's SDK state.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/analytics/facade/IAnalyticsModule.h"
#include "sdk/analytics/facade/IEventsTracker.h"
#include "sdk/analytics/facade/IUserPropsTracker.h"

namespace TirvelSdk::Analytics {

class Analytics {
public:
    Analytics() = delete;

    struct State {
        std::vector<std::shared_ptr<IAnalyticsModule>> UserIdTrackers;
        std::vector<std::shared_ptr<IUserPropsTracker>> UserPropsTrackers;
        std::vector<std::shared_ptr<IAnalyticsModule>> ScreensTrackers;
        std::vector<std::shared_ptr<IEventsTracker>> EventsTrackers;
        std::vector<std::shared_ptr<IAnalyticsModule>> NotificationsTrackers;
        std::vector<std::shared_ptr<IAnalyticsModule>> PurchaseTrackers;
        std::vector<std::shared_ptr<IAnalyticsModule>> ProductViewTrackers;
    };

    // The session count, the cohort and the "session" events.
    static void Initialize();
    static void RegisterAnalyticsModule(const std::shared_ptr<IAnalyticsModule>& module);
    // parameters: null or an object; it is changed in place (null becomes an object).
    static void TrackEvent(const std::string& category, const std::string& action, nlohmann::ordered_json& parameters,
                           const nlohmann::ordered_json& options = nullptr);
    static void TrackEvent(const std::string& category, const std::string& action,
                           nlohmann::ordered_json&& parameters = nullptr,
                           const nlohmann::ordered_json& options = nullptr);
    static void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value);
    // In the object's member order.
    static void SetUserPropertiesBulk(const nlohmann::ordered_json& userProps);

    static State& GetState();
};

}  // namespace TirvelSdk::Analytics
