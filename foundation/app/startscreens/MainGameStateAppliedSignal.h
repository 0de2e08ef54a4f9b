#pragma once

namespace Services::StartScreens {

// Fired when the home scene and the main screen are up.
struct MainGameStateAppliedSignal {};

}  // namespace Services::StartScreens
