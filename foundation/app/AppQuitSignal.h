#pragma once

namespace Services::AppState {

// Fired by the app-state service when the app is quitting, after the "app" "quit" analytics event.
struct AppQuitSignal {};

}  // namespace Services::AppState
