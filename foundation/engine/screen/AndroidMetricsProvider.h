#pragma once
// The display metrics a phone reports, read once on first use. On a desktop they come from the phone
// simulation when one runs (its pixels and density), else from the screen the game draws on, with the
// density of the device's display; an unknown density (0) counts as the phone baseline of 160 dpi.
#include <memory>

#include "engine/platform/IDeviceInfo.h"

namespace Services::Screen {

class AndroidMetricsProvider {
public:
    struct Metrics {
        float density = 1;
        int densityDpi = 160;
        int heightPixels = 0;
        int widthPixels = 0;
        float scaledDensity = 1;
        float xdpi = 160;
        float ydpi = 160;
    };
    static float Density();
    static int DensityDPI();
    static int HeightPixels();
    static int WidthPixels();
    static float ScaledDensity();
    static float XDPI();
    static float YDPI();

    // Where the density comes from when no simulation runs; held weakly.
    static void UseDeviceInfo(std::weak_ptr<engine::IDeviceInfo> deviceInfo);
    // Forgets the values read, so the next use reads them again.
    static void Reset();

private:
    static const Metrics& Get();
    static Metrics Read();
};

}  // namespace Services::Screen
