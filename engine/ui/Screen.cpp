/*
 * Answers how large the screen is, how dense it is and which part is free of notches. Size comes
 * from Graphics, else the input system, else fixed defaults. Density and safe area come from
 * settings kept in the current app's UiSystem, where a simulation takes precedence over values set
 * directly. Without an app the getters return defaults and the setters do nothing.
 */
#include "engine/ui/Screen.h"

#include <SDL.h>

#include <charconv>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

// Takes a number off the front of s. On failure s and out keep their values; from_chars skips no
// leading spaces, so a blank before a number is an error.
bool ReadFloat(std::string_view& s, float& out) {
    const char* begin = s.data();
    const char* end = begin + s.size();
    auto [p, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || p == begin) return false;
    s.remove_prefix(static_cast<size_t>(p - begin));
    return true;
}

// Consumes c only when it is next, so it serves for required separators and for testing optional
// parts.
bool Expect(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

UiSystem::ScreenSettings* Settings() {
    App* app = App::TryCurrent();
    return app ? &app->Extension<UiSystem>().Screen() : nullptr;
}

float DisplayDpi() {
    float ddpi = 0;
    // SDL is asked only once its video subsystem is up; a failed or zero reading falls back to the
    // reference density.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi;
    return Screen::kReferenceDpi;
}

}  // namespace

ScreenSimulation ScreenSimulation::NotchedPhone() {
    ScreenSimulation s;
    s.width = 1080;
    s.height = 2340;
    s.dpi = 420;
    s.insetBottom = 63;
    s.insetTop = 110;
    return s;
}

std::optional<ScreenSimulation> ScreenSimulation::Parse(std::string_view text) {
    ScreenSimulation s;
    std::string_view rest = text;
    float w = 0, h = 0;
    if (!ReadFloat(rest, w) || !Expect(rest, 'x') || !ReadFloat(rest, h) || w < 1 || h < 1)
        return std::nullopt;
    s.width = static_cast<int>(w);
    s.height = static_cast<int>(h);
    // Without an '@' nothing is consumed and the default density stays. With one, a positive
    // number must follow.
    if (Expect(rest, '@') && (!ReadFloat(rest, s.dpi) || s.dpi <= 0)) return std::nullopt;
    if (Expect(rest, ':')) {
        float* insets[] = {&s.insetLeft, &s.insetBottom, &s.insetRight, &s.insetTop};
        // All four insets are required once ':' is seen, with a comma before each but the first:
        // ":0,63,0,110" is 63 at the bottom and 110 at the top.
        for (int i = 0; i < 4; ++i)
            if ((i > 0 && !Expect(rest, ',')) || !ReadFloat(rest, *insets[i]) || *insets[i] < 0)
                return std::nullopt;
    }
    if (!rest.empty()) return std::nullopt;
    return s;
}

int Screen::Width() {
    App* app = App::TryCurrent();
    if (!app) return kDefaultWidth;
    // Graphics wins even when it reports 0, so callers that divide by the size must check it.
    if (auto* g = app->FindExtension<Graphics>()) return g->ScreenWidth();
    if (auto* in = app->FindExtension<InputSystem>(); in && in->ScreenWidth() > 0) return in->ScreenWidth();
    return kDefaultWidth;
}

int Screen::Height() {
    App* app = App::TryCurrent();
    if (!app) return kDefaultHeight;
    if (auto* g = app->FindExtension<Graphics>()) return g->ScreenHeight();
    if (auto* in = app->FindExtension<InputSystem>(); in && in->ScreenHeight() > 0) return in->ScreenHeight();
    return kDefaultHeight;
}

float Screen::Dpi() {
    auto* s = Settings();
    if (!s) return kReferenceDpi;
    // Scales by height so physical sizes keep their proportion to the window.
    if (s->simulation)
        return s->simulation->dpi * static_cast<float>(Height()) / static_cast<float>(s->simulation->height);
    return s->dpi > 0 ? s->dpi : DisplayDpi();
}

Rect Screen::SafeArea() {
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    auto* s = Settings();
    if (s && s->simulation) {
        const ScreenSimulation& sim = *s->simulation;
        // Each axis has its own factor, so the insets stay proportional even if the window's shape
        // differs from the phone's.
        const float kx = w / static_cast<float>(sim.width), ky = h / static_cast<float>(sim.height);
        return Rect::MinMaxRect(sim.insetLeft * kx, sim.insetBottom * ky, w - sim.insetRight * kx,
                                h - sim.insetTop * ky);
    }
    // An area with no width or height counts as not set, and the whole screen is returned.
    if (s && s->safeArea.width > 0 && s->safeArea.height > 0) {
        const Rect& a = s->safeArea;
        return Rect::MinMaxRect(Mathf::Clamp(a.XMin(), 0.0f, w), Mathf::Clamp(a.YMin(), 0.0f, h),
                                Mathf::Clamp(a.XMax(), 0.0f, w), Mathf::Clamp(a.YMax(), 0.0f, h));
    }
    return {0, 0, w, h};
}

void Screen::Simulate(const ScreenSimulation& simulation) {
    // Width and height are divisors in SafeArea and Dpi, so a zero must not get stored.
    if (simulation.width < 1 || simulation.height < 1 || simulation.dpi <= 0) {
        Log::Warning("Screen: ignoring a simulation of {}x{} at {} dpi", simulation.width, simulation.height,
                     simulation.dpi);
        return;
    }
    if (auto* s = Settings()) s->simulation = simulation;
}

void Screen::ApplySimulationSetting(std::string_view text) {
    if (text.empty()) {
        StopSimulating();
        return;
    }
    if (text == "notched-phone") {
        Simulate(ScreenSimulation::NotchedPhone());
        return;
    }
    if (auto sim = ScreenSimulation::Parse(text)) {
        Simulate(*sim);
        return;
    }
    Log::Warning(
        "Screen: the screen simulation \"{}\" is not WIDTHxHEIGHT[@DPI][:LEFT,BOTTOM,RIGHT,TOP]; ignored",
        text);
}

void Screen::StopSimulating() {
    if (auto* s = Settings()) s->simulation.reset();
}

std::optional<ScreenSimulation> Screen::Simulation() {
    auto* s = Settings();
    return s ? s->simulation : std::nullopt;
}

void Screen::SetDpi(float dpi) {
    // Zero stands for not set and makes Dpi ask the display.
    if (auto* s = Settings()) s->dpi = dpi > 0 ? dpi : 0;
}

void Screen::SetSafeArea(Rect area) {
    // Stored as given; SafeArea clamps it on each read against the screen size at that moment.
    if (auto* s = Settings()) s->safeArea = area;
}

}  // namespace engine
