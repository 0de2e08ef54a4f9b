/*
 * Classifies a screen by height over width, so 1536x2048 (about 1.33) is a tablet and 1080x1920
 * (about 1.78) is not.
 */
#include "foundation/engine/screen/TabletDetector.h"

#include "engine/ui/Screen.h"

namespace Services::Screen {

bool TabletDetector::IsTablet() { return IsTablet(engine::Screen::Width(), engine::Screen::Height()); }

bool TabletDetector::IsTablet(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    return static_cast<float>(heightPixels) / static_cast<float>(widthPixels) < 1.5f;
}

}  // namespace Services::Screen
