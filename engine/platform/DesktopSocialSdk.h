/*
 * Keeps logged events, the initialized flag and the tracking choice in memory, where accessors
 * expose them for inspection; nothing is sent anywhere.
 */
#pragma once
// Records what it is told.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ISocialSdk.h"

namespace engine {

class DesktopSocialSdk final : public ISocialSdk {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    void Init() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        // Events are recorded whether or not Init has run.
        events_.push_back({name, parameters});
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override { tracking_ = enabled; }

    const std::vector<Event>& Events() const { return events_; }
    std::optional<bool> AdvertiserTrackingEnabled() const { return tracking_; }

private:
    std::vector<Event> events_;
    // Empty until SetAdvertiserTrackingEnabled is called, which tells "not set" apart from "set to
    // false".
    std::optional<bool> tracking_;
    bool initialized_ = false;
};

}  // namespace engine
