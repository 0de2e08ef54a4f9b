#pragma once
// The social network's SDK: only initialisation, events and the advertiser-tracking consent.
#include <map>
#include <string>

namespace engine {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& name,
                          const std::map<std::string, std::string>& parameters = {}) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace engine
