#pragma once
// Keeps every event and user property in memory, in call order, and sends nothing: what the game binds
// as its analytics service until the facade and its modules exist.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Services::Analytics {

class InMemoryAnalyticsService final : public IAnalyticsService {
public:
    struct TrackedEvent {
        std::string category;
        std::string action;
        nlohmann::ordered_json parameters;
        nlohmann::ordered_json options;
    };
    struct UserProperty {
        std::string key;
        nlohmann::ordered_json value;
    };

    engine::Task<> Bootstrap() override;
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters = nullptr,
                    nlohmann::ordered_json options = nullptr) override;
    void SetUserProperty(std::string key, nlohmann::ordered_json value) override;
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override;

    bool IsBootstrapped() const { return _isInitialized; }
    const std::vector<TrackedEvent>& Events() const { return _events; }
    const std::vector<UserProperty>& UserProperties() const { return _userProperties; }

private:
    bool _isInitialized = false;
    std::vector<TrackedEvent> _events;
    std::vector<UserProperty> _userProperties;
};

}  // namespace Services::Analytics
