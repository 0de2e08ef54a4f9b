#pragma once
// The one analytics entry point of the game. Header-only, so that the foundation, which sits below the
// analytics library, can report through it.
//
// TrackEvent conventions every caller keeps: category is a non-empty lower-case word or snake_case phrase
// naming the feature ("hygiene", "no_internet_modal"); action a lower-case snake_case verb or state
// ("opened", "try_again_press"); downstream the event is named category + "_" + action. parameters is null
// or an object made for this call, with lower-case snake_case keys and text, integer, boolean or double
// values (enumerations as their names); the service may add "session_number" and "retention_day" to it, so
// callers never use those keys. options is reserved: pass null.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"

namespace Services::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual engine::Task<> Bootstrap() = 0;
    // Never waits and reports nothing to the caller.
    virtual void TrackEvent(std::string category, std::string action,
                            nlohmann::ordered_json parameters = nullptr,
                            nlohmann::ordered_json options = nullptr) = 0;
    // key: lower-case snake_case; value: a number or a text.
    virtual void SetUserProperty(std::string key, nlohmann::ordered_json value) = 0;
    // The product-analytics SDK's app-instance id; nullopt when the SDK gives none. Never fails.
    virtual engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() = 0;
};

}  // namespace Services::Analytics
