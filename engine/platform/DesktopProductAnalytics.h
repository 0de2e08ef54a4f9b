/*
 * Stands in for an analytics SDK by holding logged events, user properties and a count of
 * dependency checks in the object itself. The store passed to the constructor serves the app
 * instance id alone; events and properties are gone when the object is.
 */
#pragma once
// Records events and user properties locally.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/platform/IProductAnalytics.h"

namespace engine {

class DesktopProductAnalytics final : public IProductAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    static constexpr const char* AppInstanceIdKey = "@PLATFORM/analytics/appInstanceId";

    explicit DesktopProductAnalytics(std::shared_ptr<KeyValueStore> store);

    Task<DependencyStatus> CheckAndFixDependencies() override;
    const AnalyticsApp& DefaultInstance() override { return app_; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    std::string AppInstanceId() override { return appInstanceId_; }

    // A reference to the live list, in call order; a later LogEvent may invalidate iterators into
    // it.
    const std::vector<Event>& Events() const { return events_; }
    const std::map<std::string, std::string>& UserProperties() const { return properties_; }
    int DependencyChecks() const { return checks_; }

private:
    AnalyticsApp app_{"[DEFAULT]"};
    std::string appInstanceId_;
    std::vector<Event> events_;
    std::map<std::string, std::string> properties_;
    int checks_ = 0;
};

}  // namespace engine
