#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DesktopShell.h"
#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "pet: %s\n%s\n", error.c_str(), app::Usage().c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options->dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "pet: cannot create the data directory %s: %s\n", options->dataDir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    if (!options->scene.empty()) {
        std::fprintf(stderr, "pet: no scene named \"%s\" is registered\n", options->scene.c_str());
        return 2;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::App app;
    app.AddTick(engine::Phase::Input, engine::TickOrder::InputDevices - 1, [&app] {
        if (stopRequested) app.RaiseQuit();
    });

    std::unique_ptr<app::DesktopShell> shell;
    if (!options->headless) {
        shell = app::DesktopShell::Open(app, error);
        if (!shell) {
            std::fprintf(stderr, "pet: cannot open a display (%s); run without one with: pet --headless --frames N\n",
                         error.c_str());
            return 1;
        }
    }

    app.Run(options->frames, options->headless ? 1.0f / 60.0f : 0.0f);
    app.RaiseQuit();  // a no-op when the window's close already raised it
    return 0;
}
