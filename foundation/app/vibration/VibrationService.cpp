/*
 * Plays a haptic only while vibration is switched on and the platform's haptics were resolved.
 */
#include "foundation/app/vibration/VibrationService.h"

namespace Services::Vibration {

void VibrationService::Inject(engine::Injector& in) {
    in.TryResolve(_haptics);
}

void VibrationService::Vibrate(engine::HapticType hapticType) {
    if (_isAvailable && _haptics) _haptics->Play(hapticType);
}

}  // namespace Services::Vibration
