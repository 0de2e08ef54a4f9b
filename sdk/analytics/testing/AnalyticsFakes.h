#pragma once
// Fakes of the analytics SDKs and a recording module, for the analytics tests. Header-only.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/IAttribution.h"
#include "engine/platform/IProductAnalytics.h"
#include "sdk/analytics/facade/IEventsTracker.h"
#include "sdk/analytics/facade/IUserPropsTracker.h"

namespace TirvelSdk::Analytics::Testing {

// Answers only when the test raises its callbacks; Start fails at once when told to.
class FakeAttribution final : public engine::IAttribution {
public:
    struct Event {
        std::string name;
        engine::StringMap values;
    };
    void Init(std::string devKey, std::string appId) override {
        if (failInit) throw std::runtime_error("attribution SDK unavailable");
        this->devKey = std::move(devKey);
        this->appId = std::move(appId);
    }
    void Start() override {
        started = true;
        if (!failStart.empty()) OnConversionDataFailed.Invoke(failStart);
    }
    void LogEvent(const std::string& name, const engine::StringMap& values) override { events.push_back({name, values}); }
    std::string DeviceId() const override { return "attribution-device"; }

    bool failInit = false;
    std::string failStart;
    bool started = false;
    std::string devKey, appId;
    std::vector<Event> events;
};

// Answers the app-instance id from a script: an empty text is no id, "!" a failure.
class FakeProductAnalytics final : public engine::IProductAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };
    engine::Task<engine::DependencyStatus> CheckAndFixDependencies() override {
        return engine::Task<engine::DependencyStatus>::FromResult(engine::DependencyStatus::Available);
    }
    const engine::AnalyticsApp& DefaultInstance() override { return app; }
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    std::string AppInstanceId() override {
        ++idRequests;
        std::string answer = ids.empty() ? "" : ids.front();
        if (!ids.empty()) ids.pop_front();
        if (answer == "!") throw std::runtime_error("no app instance");
        return answer;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    engine::AnalyticsApp app{"[DEFAULT]"};
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> properties;
    std::deque<std::string> ids;
    int idRequests = 0;
};

// Records what the facade hands it; throws when told to.
class RecordingModule final : public IEventsTracker, public IUserPropsTracker {
public:
    struct Event {
        std::string category, action;
        nlohmann::ordered_json parameters;
    };
    void TrackEvent(const std::string& category, const std::string& action, const nlohmann::ordered_json& parameters,
                    const nlohmann::ordered_json&) override {
        if (throws) throw std::runtime_error("module broken");
        events.push_back({category, action, parameters});
    }
    void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) override {
        if (throws) throw std::runtime_error("module broken");
        properties.emplace_back(name, value);
    }

    bool throws = false;
    std::vector<Event> events;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> properties;
};

}  // namespace TirvelSdk::Analytics::Testing
