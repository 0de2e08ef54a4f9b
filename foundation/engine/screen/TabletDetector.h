#pragma once

namespace Services::Screen {

// A screen less than 1.5 times as tall as it is wide (4:3, say) is laid out as a tablet; 3:2 and
// taller are phones. A screen with no size yet is not a tablet.
class TabletDetector {
public:
    static bool IsTablet();
    static bool IsTablet(int widthPixels, int heightPixels);
};

}  // namespace Services::Screen
