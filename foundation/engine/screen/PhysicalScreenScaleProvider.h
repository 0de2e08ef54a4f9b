#pragma once
#include "foundation/engine/screen/AndroidMetricsProvider.h"

namespace Services::Screen {

// How much larger than the phone baseline things are drawn, for offsets given in baseline pixels.
class PhysicalScreenScaleProvider {
public:
    static float GetPhysicalScreenScaleFactor() { return AndroidMetricsProvider::ScaledDensity(); }
};

}  // namespace Services::Screen
