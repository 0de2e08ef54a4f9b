/*
 * Turns a canvas's pixel size into one scale factor according to the scaler's mode. Unusable
 * settings end in a factor of 1, so the result never comes from a division by zero or the
 * logarithm of a non-positive number.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 pixelSize) const {
    auto bad = [this](const char* what) {
        if (!warned_) Log::Warning("CanvasScaler: {}; using a scale factor of 1", what);
        warned_ = true;
        return 1.0f;
    };
    switch (mode_) {
        case CanvasScaleMode::ConstantPixelSize:
            return scaleFactor_ > 0 ? scaleFactor_ : bad("the scale factor is not positive");
        case CanvasScaleMode::ConstantPhysicalSize:
            return physicalDpi_ > 0 ? Screen::Dpi() / physicalDpi_ : bad("the physical dpi is not positive");
        case CanvasScaleMode::ScaleWithScreenSize:
            break;
    }
    if (reference_.x <= 0 || reference_.y <= 0) return bad("the reference resolution is not positive");
    // An empty canvas is no wrong setting, so it gets 1 without a warning.
    if (pixelSize.x <= 0 || pixelSize.y <= 0) return 1.0f;
    const float kx = pixelSize.x / reference_.x, ky = pixelSize.y / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(kx, ky);
        case ScreenMatchMode::Shrink:
            return std::max(kx, ky);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes 0.5 treat doubling one side like halving the other.
    const float lw = std::log2(kx), lh = std::log2(ky);
    // For 2160x1920 pixels and a 1080x1920 reference, kx is 2 and ky is 1; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * match_);
}

}  // namespace engine
