#pragma once

namespace Services::StartScreens {

// Fired when the offline experience screen closes, or there was nothing to offer.
struct OfflineXPClosedSignal {};

}  // namespace Services::StartScreens
