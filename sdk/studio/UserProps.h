#pragma once
// The user properties and per-event counters the studio services see; both persist across runs and are
// saved 200 ms after the last change.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk {

class UserProps {
public:
    using Properties = nlohmann::ordered_json;  // an object: name to value
    using Counters = std::map<std::string, std::int32_t>;

    void Initialize();
    bool IsLoaded() const { return isLoaded; }

    void SetUserProperty(const std::string& name, nlohmann::ordered_json value);
    // Counts only grow; a count at the 32-bit maximum stays there.
    void TrackEvent(const std::string& eventName);

    const Properties& UserProperties() const { return userProperties; }
    const Counters& EventCounters() const { return eventCounters; }

private:
    bool isLoaded = false;
    Properties userProperties = Properties::object();
    Counters eventCounters;
};

}  // namespace TirvelSdk
