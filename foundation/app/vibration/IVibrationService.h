#pragma once
#include "engine/platform/IHaptics.h"

namespace Services::Vibration {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual bool IsAvailable() const = 0;
    // Plays the haptic only while vibration is available.
    virtual void Vibrate(engine::HapticType hapticType) = 0;
    virtual void SetVibrationAvailability(bool isAvailable) = 0;
};

}  // namespace Services::Vibration
