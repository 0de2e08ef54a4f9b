#pragma once
// The screen the UI lays out on: its size in pixels, its density and the safe area that notches and
// rounded corners leave free. The size is the renderer's drawable (or the input system's screen when
// nothing renders yet). On a desktop, a simulation stands in for a phone: its density and safe-area
// insets are scaled from the phone's pixels to the window's, so a 540x960 window simulating a
// 1080x1920 phone with a 96-pixel notch gets a 48-pixel top inset.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Rect.h"

namespace engine {

struct ScreenSimulation {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    // Safe-area insets in the phone's pixels.
    float insetLeft = 0;
    float insetBottom = 0;
    float insetRight = 0;
    float insetTop = 0;

    // A tall phone with a notch and a home indicator: 1080x2340 at 420 dpi, insets 0, 63, 0, 110.
    static ScreenSimulation NotchedPhone();
    // "WIDTHxHEIGHT[@DPI][:LEFT,BOTTOM,RIGHT,TOP]", e.g. "1080x2340@420:0,63,0,110" (a setting's text).
    static std::optional<ScreenSimulation> Parse(std::string_view text);
};

class Screen {
public:
    // The running App's screen (540x960 at 160 dpi when there is no App).
    static int Width();
    static int Height();
    static float Dpi();
    // In pixels from the bottom-left; the whole screen unless simulated or set.
    static Rect SafeArea();

    static void Simulate(const ScreenSimulation& simulation);
    // The "screenSimulation" setting's text: empty stops simulating, "notched-phone" is that preset,
    // anything else is read by ScreenSimulation::Parse; a value that does not parse is logged and ignored.
    static void ApplySimulationSetting(std::string_view text);
    static void StopSimulating();
    static std::optional<ScreenSimulation> Simulation();
    // The density when no simulation runs; 0 reads it from the display (160 when there is none).
    static void SetDpi(float dpi);
    // An explicit safe area when no simulation runs; an empty rect goes back to the whole screen.
    static void SetSafeArea(Rect area);

    // The density the drag threshold and physical sizes are measured against.
    static constexpr float kReferenceDpi = 160;
};

}  // namespace engine
