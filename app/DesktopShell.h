#pragma once
// The desktop window: an OpenGL ES window that the App's Graphics draws into, and SDL window events
// turned into the App's lifecycle events.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class App;
}

namespace app {

class DesktopShell {
public:
    ~DesktopShell();
    // nullptr with error filled when no display can be opened.
    static std::unique_ptr<DesktopShell> Open(engine::App& app, std::string& error);

private:
    DesktopShell() = default;
    void PumpEvents();
    void UpdateScreenSize();

    engine::App* app_ = nullptr;
    SDL_Window* window_ = nullptr;  // owned by the graphics backend
    std::uint64_t inputTick_ = 0;
};

}  // namespace app
