#pragma once

namespace Services::StartScreens {

// Fired when the reward presenter has finished, or had nothing to present.
struct PresenterClosedSignal {};

}  // namespace Services::StartScreens
