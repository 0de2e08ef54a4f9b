#pragma once
// Scene-wide lighting values of the running App's graphics.
#include "engine/core/Color.h"

namespace engine {

class RenderSettings {
public:
    static Color GetAmbientLight();
    static void SetAmbientLight(Color c);
};

}  // namespace engine
