#pragma once

namespace Services::Network {

// Fired by the network manager when a poll finds the connection lost and when a retry finds it back;
// the mini-games pause and resume on it.
struct NetworkStatusChangeSignal {
    explicit NetworkStatusChangeSignal(bool isConnected) : IsConnected(isConnected) {}
    bool IsConnected;
};

}  // namespace Services::Network
