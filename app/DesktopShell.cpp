#include "app/DesktopShell.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GlesBackend.h"
#include "engine/render/Graphics.h"

namespace app {

std::unique_ptr<DesktopShell> DesktopShell::Open(engine::App& app, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL may fall back to a driver that draws nowhere; only an explicit request counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy" ||
         std::string(driver) == "evdev" || std::string(driver) == "KMSDRM") &&
        !(asked && *asked)) {
        error = std::string("no window system available (SDL chose \"") + driver + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Made at its fitted size, so that it never shows larger than the display, even for a moment.
    WindowFrame frame{0, 0, kReferenceWidth, kReferenceHeight};
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        frame = FitWindow({usable.x, usable.y, usable.w, usable.h});
    auto backend = engine::GlesBackend::CreateWindowed("Pet", frame.width, frame.height, error);
    if (!backend) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<DesktopShell> shell(new DesktopShell());
    shell->app_ = &app;
    shell->window_ = backend->Window();
    shell->PlaceWindow();
    auto& graphics = app.Extension<engine::Graphics>();
    graphics.SetBackend(std::move(backend));
    graphics.SetBackgroundColor(engine::Color32(0xF6, 0xE7, 0xD8, 0xFF));
    // The input system must exist before the first frame so its start-of-frame step runs.
    app.Extension<engine::InputSystem>();
    shell->UpdateScreenSize();
    DesktopShell* raw = shell.get();
    shell->inputTick_ =
        app.AddTick(engine::Phase::Input, engine::TickOrder::InputDevices, [raw] { raw->PumpEvents(); });
    return shell;
}

DesktopShell::~DesktopShell() {
    if (app_) {
        app_->RemoveTick(inputTick_);
        // The window goes with the shell; drawing carries on headless if the App outlives it.
        if (auto* g = app_->FindExtension<engine::Graphics>()) g->UseNull(kReferenceWidth, kReferenceHeight);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

WindowFrame DesktopShell::FitWindow(const WindowFrame& usable, const WindowBorders& borders) {
    const int roomWidth = std::max(1, usable.width - borders.left - borders.right);
    const int roomHeight = std::max(1, usable.height - borders.top - borders.bottom);
    int height = std::min({kReferenceHeight, roomHeight, roomWidth * kReferenceHeight / kReferenceWidth});
    int width = height * kReferenceWidth / kReferenceHeight;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Centred as a whole, borders included; the frame is the drawable area inside them.
    const int outerWidth = width + borders.left + borders.right;
    const int outerHeight = height + borders.top + borders.bottom;
    return {usable.x + (usable.width - outerWidth) / 2 + borders.left,
            usable.y + (usable.height - outerHeight) / 2 + borders.top, width, height};
}

void DesktopShell::PlaceWindow() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The borders are known once the window manager has framed the window; until then guess none.
    WindowBorders borders;
    SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right);
    const WindowFrame frame = FitWindow({usable.x, usable.y, usable.w, usable.h}, borders);
    SDL_SetWindowSize(window_, frame.width, frame.height);
    SDL_SetWindowPosition(window_, frame.x, frame.y);
}

void DesktopShell::UpdateScreenSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    app_->Extension<engine::InputSystem>().SetScreenSize(pw, ph, ww, wh);
}

void DesktopShell::PumpEvents() {
    auto& input = app_->Extension<engine::InputSystem>();
    const bool away = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    app_->Extension<engine::Graphics>().SetSuspended(away);
    if (away) SDL_WaitEventTimeout(nullptr, kIdleWakeMilliseconds);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input.HandleSdlEvent(e);
        if (e.type == SDL_QUIT) {
            app_->RaiseQuit();
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app_->RaiseFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    app_->RaiseFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    app_->RaisePause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    app_->RaisePause(false);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    // The window manager's borders are known now; the first placement had to guess them.
                    if (!placedWithBorders_) {
                        placedWithBorders_ = true;
                        PlaceWindow();
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace app
