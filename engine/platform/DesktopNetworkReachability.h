#pragma once
// A desktop is on a local network unless the "network.offline" setting says otherwise; tests switch it.
#include "engine/platform/INetworkReachability.h"

namespace engine {

class Settings;

class DesktopNetworkReachability final : public INetworkReachability {
public:
    explicit DesktopNetworkReachability(const Settings& settings);
    NetworkReachability GetReachability() const override { return reachability_; }
    // Raises OnChanged when the value changes.
    void SetReachability(NetworkReachability reachability);

private:
    NetworkReachability reachability_;
};

}  // namespace engine
