#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    int frames = -1;  // -1: until the window closes
    std::string dataDir;
    std::string scene;
    std::string screenshot;  // non-empty: render offscreen and write the last frame here
    struct Shot {
        int frame = 0;
        std::string file;
    };
    std::vector<Shot> shots;  // earlier frames of a screenshot run, each written as it is drawn
    std::string open;        // a registered opener's name, or "help"
    std::string input;       // a touch script to replay
    std::optional<std::uint64_t> seed;  // one seed for every random source of the run
};

// Returns nullopt and fills error for unknown flags or bad values.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();
std::string DefaultDataDir();

}  // namespace app
