/*
 * Checks the window fitting arithmetic on a table of displays, borders and expected frames.
 * FitWindow is static and works on plain numbers, so no window or display is needed to run it.
 */
#include "app/DesktopShell.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

TEST(DesktopShellTest, TheWindowIsTheLargestPhoneShapeThatFitsTheUsableBoundsCentred) {
    struct Case {
        const char* display;
        WindowFrame usable;
        // Listed as top, left, bottom, right, so {37, 0, 0, 0} is a title bar alone.
        WindowBorders borders;
        WindowFrame expected;
    };
    // Integer division rounds down, the height first and the width from it: 300 wide gives 300 *
    // 960 / 540 = 533 high, then 533 * 540 / 960 = 299 wide.
    const std::vector<Case> cases = {
        {"1920x1080: the reference size", {0, 0, 1920, 1080}, {}, {690, 60, 540, 960}},
        {"1920x1080 under a panel, with a title bar", {0, 32, 1920, 1048}, {37, 0, 0, 0}, {690, 94, 540, 960}},
        {"1366x768: shrunk to the height", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"1366x768 with a panel and a title bar: the title bar on screen", {0, 27, 1366, 741}, {30, 1, 1, 1},
         {483, 57, 399, 710}},
        {"1280x720", {0, 0, 1280, 720}, {}, {437, 0, 405, 720}},
        {"a second display to the right", {1920, 0, 1280, 720}, {}, {2357, 0, 405, 720}},
        {"a narrow display: shrunk to the width", {0, 0, 300, 1000}, {}, {0, 233, 299, 533}},
    };
    for (const auto& c : cases) {
        const WindowFrame got = DesktopShell::FitWindow(c.usable, c.borders);
        EXPECT_EQ(got, c.expected) << c.display << ": " << got.x << "," << got.y << " " << got.width << "x"
                                   << got.height;
        // Borders and all, the window stays inside the usable bounds.
        EXPECT_GE(got.y - c.borders.top, c.usable.y) << c.display;
        EXPECT_LE(got.y + got.height + c.borders.bottom, c.usable.y + c.usable.height) << c.display;
        EXPECT_GE(got.x - c.borders.left, c.usable.x) << c.display;
        EXPECT_LE(got.x + got.width + c.borders.right, c.usable.x + c.usable.width) << c.display;
    }
}

}  // namespace
}  // namespace app
