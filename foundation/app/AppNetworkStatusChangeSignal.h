#pragma once

namespace Services::AppState {

// Fired by the app-state service when its network-status adapter reports a change.
struct AppNetworkStatusChangeSignal {
    bool IsConnected = false;
};

}  // namespace Services::AppState
