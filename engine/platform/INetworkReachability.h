#pragma once
// How the OS says the device reaches the internet.
#include "engine/core/Callbacks.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability GetReachability() const = 0;
    bool IsReachable() const { return GetReachability() != NetworkReachability::NotReachable; }

    Callbacks<NetworkReachability> OnChanged;
};

}  // namespace engine
