#pragma once
// Vibration feedback of the kinds phones offer.
#include <string_view>

namespace engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
std::string_view HapticTypeName(HapticType type);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticType type) = 0;
};

}  // namespace engine
