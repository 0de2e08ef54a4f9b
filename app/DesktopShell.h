#pragma once
// The desktop window: turns SDL window events into the App's lifecycle events.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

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
    void Present();

    engine::App* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t inputTick_ = 0;
    std::uint64_t renderTick_ = 0;
};

}  // namespace app
