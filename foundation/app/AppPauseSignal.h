#pragma once

namespace Services::AppState {

// Fired by the app-state service when the app is paused (true) or resumed (false).
struct AppPauseSignal {
    bool PauseStatus = false;
};

}  // namespace Services::AppState
