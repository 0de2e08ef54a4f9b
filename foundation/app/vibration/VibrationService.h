#pragma once
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/platform/IHaptics.h"
#include "foundation/app/vibration/IVibrationService.h"

namespace Services::Vibration {

// Unavailable until the settings apply the stored switch.
class VibrationService final : public IVibrationService, public engine::IInitializable {
public:
    // The platform's haptics when bound; without them nothing vibrates.
    void Inject(engine::Injector& in);
    void Initialize() override {}

    bool IsAvailable() const override { return _isAvailable; }
    void Vibrate(engine::HapticType hapticType) override;
    void SetVibrationAvailability(bool isAvailable) override { _isAvailable = isAvailable; }

private:
    bool _isAvailable = false;
    std::shared_ptr<engine::IHaptics> _haptics;
};

}  // namespace Services::Vibration
