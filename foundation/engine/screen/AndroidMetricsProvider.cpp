/*
 * Keeps one process-wide set of display metrics and serves the static getters from it. The first
 * getter call fills the cache through Read, and later calls return the same values, even if the
 * screen changes, until Reset or UseDeviceInfo empties it.
 */
#include "foundation/engine/screen/AndroidMetricsProvider.h"

#include <cmath>
#include <optional>

#include "engine/ui/Screen.h"

namespace Services::Screen {
namespace {

constexpr float kBaselineDpi = 160;

// A static inside a function is built on first call, so getters do not depend on the order in
// which globals are initialised.
std::optional<AndroidMetricsProvider::Metrics>& Cache() {
    static std::optional<AndroidMetricsProvider::Metrics> metrics;
    return metrics;
}

std::weak_ptr<engine::IDeviceInfo>& Device() {
    static std::weak_ptr<engine::IDeviceInfo> device;
    return device;
}

}  // namespace

AndroidMetricsProvider::Metrics AndroidMetricsProvider::Read() {
    Metrics m;
    float dpi = 0;
    if (const auto simulation = engine::Screen::Simulation()) {
        m.widthPixels = simulation->width;
        m.heightPixels = simulation->height;
        dpi = simulation->dpi;
    } else {
        m.widthPixels = engine::Screen::Width();
        m.heightPixels = engine::Screen::Height();
        // An expired or unset device leaves dpi at 0, which the fallback below turns into the
        // baseline.
        if (auto device = Device().lock()) dpi = device->Display().dpi;
    }
    // Written as a negation so that NaN, as well as zero and negative values, falls back to 160.
    if (!(dpi > 0)) dpi = kBaselineDpi;
    m.xdpi = m.ydpi = dpi;
    m.densityDpi = static_cast<int>(std::lround(dpi));
    // For example, 420 dpi gives 420 / 160 = 2.625.
    m.density = dpi / kBaselineDpi;
    m.scaledDensity = m.density;  // no font scaling on a desktop
    return m;
}

// The reference points into the cache, so it is good only until the next Reset.
const AndroidMetricsProvider::Metrics& AndroidMetricsProvider::Get() {
    auto& cache = Cache();
    if (!cache) cache = Read();
    return *cache;
}

float AndroidMetricsProvider::Density() { return Get().density; }
int AndroidMetricsProvider::DensityDPI() { return Get().densityDpi; }
int AndroidMetricsProvider::HeightPixels() { return Get().heightPixels; }
int AndroidMetricsProvider::WidthPixels() { return Get().widthPixels; }
float AndroidMetricsProvider::ScaledDensity() { return Get().scaledDensity; }
float AndroidMetricsProvider::XDPI() { return Get().xdpi; }
float AndroidMetricsProvider::YDPI() { return Get().ydpi; }

void AndroidMetricsProvider::UseDeviceInfo(std::weak_ptr<engine::IDeviceInfo> deviceInfo) {
    Device() = std::move(deviceInfo);
    // Without this, values read from the previous source would go on being served.
    Reset();
}

void AndroidMetricsProvider::Reset() { Cache().reset(); }

}  // namespace Services::Screen
