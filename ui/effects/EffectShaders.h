#pragma once
// The full-screen shaders of the screen effects, registered on first use.
#include <string>

namespace UI::Effects {

class EffectShaders {
public:
    static constexpr const char* Fog = "Effects/Fog";
    static constexpr const char* SpeedLines = "Effects/SpeedLines";
    static constexpr const char* VerticalFog = "Effects/VerticalFog";
    static constexpr const char* BlackAndWhite = "Effects/BlackAndWhite";
    static constexpr const char* VHS = "Effects/VHS";

    static void EnsureRegistered();
};

}  // namespace UI::Effects
