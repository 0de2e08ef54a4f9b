#include "app/DesktopShell.h"

#include <SDL.h>

#include "engine/core/App.h"

namespace app {

std::unique_ptr<DesktopShell> DesktopShell::Open(engine::App& app, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL may fall back to a driver that draws nowhere; only an explicit request counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy" ||
                   std::string(driver) == "evdev" || std::string(driver) == "KMSDRM") &&
        !(asked && *asked)) {
        error = std::string("no window system available (SDL chose \"") + driver + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<DesktopShell> shell(new DesktopShell());
    shell->app_ = &app;
    shell->window_ = SDL_CreateWindow("Pet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!shell->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    shell->renderer_ = SDL_CreateRenderer(shell->window_, -1, 0);
    DesktopShell* raw = shell.get();
    shell->inputTick_ = app.AddTick(engine::Phase::Input, engine::TickOrder::InputDevices, [raw] { raw->PumpEvents(); });
    shell->renderTick_ = app.AddTick(engine::Phase::Render, engine::TickOrder::Present, [raw] { raw->Present(); });
    return shell;
}

DesktopShell::~DesktopShell() {
    if (app_) {
        app_->RemoveTick(inputTick_);
        app_->RemoveTick(renderTick_);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopShell::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            app_->RaiseQuit();
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: app_->RaiseFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: app_->RaiseFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: app_->RaisePause(true); break;
                case SDL_WINDOWEVENT_RESTORED: app_->RaisePause(false); break;
                default: break;
            }
        }
    }
}

void DesktopShell::Present() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0xF6, 0xE7, 0xD8, 0xFF);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

}  // namespace app
