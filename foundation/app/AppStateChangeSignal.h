#pragma once

namespace Services::AppState {

// Fired by the app-state service whenever the app gains or loses focus.
struct AppStateChangeSignal {
    bool HasFocus = false;
};

}  // namespace Services::AppState
