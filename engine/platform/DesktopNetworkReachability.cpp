/*
 * Holds one reachability value, chosen from a setting at construction and replaceable at run time.
 */
#include "engine/platform/DesktopNetworkReachability.h"

#include "engine/data/Settings.h"

namespace engine {

DesktopNetworkReachability::DesktopNetworkReachability(const Settings& settings)
    : reachability_(settings.GetBool("network.offline") ? NetworkReachability::NotReachable
                                                        : NetworkReachability::ViaLocalArea) {}

void DesktopNetworkReachability::SetReachability(NetworkReachability reachability) {
    if (reachability == reachability_) return;
    // Stored before the event, so a handler calling GetReachability sees the new value.
    reachability_ = reachability;
    OnChanged.Invoke(reachability);
}

}  // namespace engine
