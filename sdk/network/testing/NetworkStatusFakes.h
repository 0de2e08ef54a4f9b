#pragma once
// A reachability report the test sets, and a listener that records each status change. Header-only.
#include <vector>

#include "engine/platform/INetworkReachability.h"

namespace Services::Network::Testing {

class FakeReachability final : public engine::INetworkReachability {
public:
    engine::NetworkReachability value = engine::NetworkReachability::ViaLocalArea;
    engine::NetworkReachability GetReachability() const override { return value; }
};

struct StatusLog {
    std::vector<bool> changes;
    void OnChange(bool isConnected) { changes.push_back(isConnected); }
};

}  // namespace Services::Network::Testing
