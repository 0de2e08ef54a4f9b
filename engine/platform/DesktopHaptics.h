#pragma once
// A desktop cannot vibrate; it records what it was asked to play.
#include <vector>

#include "engine/platform/IHaptics.h"

namespace engine {

class DesktopHaptics final : public IHaptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticType type) override { played_.push_back(type); }
    const std::vector<HapticType>& Played() const { return played_; }

private:
    std::vector<HapticType> played_;
};

}  // namespace engine
