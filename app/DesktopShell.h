#pragma once
// The desktop window: an OpenGL ES window that the App's Graphics draws into, and SDL window events
// turned into the App's lifecycle events. While the window is minimised or hidden nothing is drawn and
// the loop sleeps on the event queue, waking a few times a second for the clock and the store.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class App;
}

namespace app {

struct WindowFrame {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};
// What the window manager adds around the drawable area.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

class DesktopShell {
public:
    static constexpr int kReferenceWidth = 540;
    static constexpr int kReferenceHeight = 960;
    static constexpr int kIdleWakeMilliseconds = 250;

    ~DesktopShell();
    // nullptr with error filled when no display can be opened.
    static std::unique_ptr<DesktopShell> Open(engine::App& app, std::string& error);

    // The window's drawable area: the largest one of the reference's shape, at most the reference size,
    // that fits the display's usable bounds together with its borders, centred in them.
    static WindowFrame FitWindow(const WindowFrame& usable, const WindowBorders& borders = {});

private:
    DesktopShell() = default;
    void PlaceWindow();
    void PumpEvents();
    void UpdateScreenSize();

    engine::App* app_ = nullptr;
    SDL_Window* window_ = nullptr;  // owned by the graphics backend
    std::uint64_t inputTick_ = 0;
    bool placedWithBorders_ = false;
};

}  // namespace app
