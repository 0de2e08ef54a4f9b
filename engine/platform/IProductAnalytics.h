#pragma once
// The product-analytics SDK: events with typed parameters and text user properties.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

struct AnalyticsApp {
    std::string name;
};

class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    // Whether the SDK can run here; everything else waits for Available.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual const AnalyticsApp& DefaultInstance() = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual std::string AppInstanceId() = 0;
};

}  // namespace engine
