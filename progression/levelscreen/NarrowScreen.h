#pragma once
// Screens narrower than 9:16 get a few extras: aspect × 100, rounded half to even, below 56.
#include <cmath>

namespace UI::Root::ScreensNavigator::Screens::Level {

inline bool IsNarrowerThanNineBySixteen(float width, float height) {
    if (!(width > 0) || !(height > 0)) return false;
    const float a = std::nearbyint(56.25f);  // rounds half to even under the default rounding mode
    const float c = std::nearbyint(width / height * 100.0f);
    return c / 100.0f < a / 100.0f;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
