/*
 * Turns the command-line words into an Options value, or into one error message when a word is
 * unknown, a value is bad or two flags do not go together. ParseOptions walks the words once, left
 * to right, and each flag that takes a value also consumes the word after it. Rules that involve
 * two flags wait until the walk is over, so the order of flags does not matter. DefaultDataDir
 * then fills in the data directory if no flag named one. Nothing here prints, exits or touches the
 * data directory; that is left to the caller.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace app {

// The text has no newline at its end. It is written by hand, so a flag added to ParseOptions has
// to be added here too.
std::string Usage() {
    return "usage: pet [--headless] [--frames N] [--data-dir DIR] [--scene NAME] [--screenshot FILE]\n"
           "           [--shot N:FILE]... [--open WHAT] [--input FILE] [--seed N] [--help]\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames (60 a second; never ahead of real time)\n"
           "  --data-dir DIR     where saves and settings live (default ~/.local/share/pet-game)\n"
           "  --scene NAME       start a registered scene instead of the game (render-demo, ui-demo)\n"
           "  --screenshot FILE  render offscreen and write the last frame as a PNG; 1 frame unless\n"
           "                     --frames says otherwise\n"
           "  --shot N:FILE      with --screenshot, also write frame N as a PNG (as --frames N would);\n"
           "                     given again for more frames\n"
           "  --open WHAT        once the game has started, open a registered screen (--open help lists them)\n"
           "  --input FILE       replay a JSON touch script: [{\"frame\": N, \"finger\": F, \"phase\":\n"
           "                     \"down\"|\"move\"|\"up\", \"x\": X, \"y\": Y}], window pixels from the top-left;\n"
           "                     \"after\": \"open\" counts an entry's frame from the one --open ran in\n"
           "  --seed N           one seed for every random source, so a run repeats (a whole number)\n"
           "exit codes: 0 done, 1 the game could not run (display, data directory, save), 2 bad flags or files";
}

// The first problem ends the parse and the half-filled Options is dropped; error is written only
// then and keeps its old content on success. args must not include the program name, since its
// first word is read as a flag. A repeated flag overwrites its earlier value, except --shot, which
// adds to a list.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Flags that name something refuse an empty value: "" would mean "the default" by accident.
        auto value = [&](const char* flag, const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            if (args[i + 1].empty()) {
                error = std::string(flag) + " needs " + what + ", not an empty name";
                return std::nullopt;
            }
            // Moves the loop's own i, captured by reference, so the value is not read again as a
            // flag. The word is taken whatever it looks like: "--scene --headless" gives a scene
            // named "--headless".
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag later in the line still fails the whole
            // call.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (i + 1 >= args.size()) {
                error = "--frames needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // An empty string leaves end on the terminator just as a full number does, hence its
            // own test; "12x" leaves end on the x. A number too large for long comes back as the
            // largest long, which the upper limit refuses, and that limit also keeps the cast to
            // int exact.
            if (v.empty() || *end != '\0' || n < 0 || n > 100'000'000) {
                error = "--frames needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
            framesGiven = true;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir", "a directory");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--scene") {
            auto v = value("--scene", "a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot", "a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--shot") {
            auto v = value("--shot", "a frame and a file (N:FILE)");
            if (!v) return std::nullopt;
            // Only the first colon separates, so "30:/tmp/a:b.png" is frame 30 and file
            // "/tmp/a:b.png". Without a colon, substr takes the whole word, and the npos test
            // below refuses it even if it is a number.
            const auto colon = v->find(':');
            const std::string n = v->substr(0, colon);
            char* end = nullptr;
            errno = 0;
            const long frame = std::strtol(n.c_str(), &end, 10);
            if (colon == std::string::npos || colon + 1 == v->size() || n.empty() || *end != '\0' || errno == ERANGE ||
                frame < 1 || frame > 100000000) {
                error = "--shot needs a frame from 1 and a file, N:FILE, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.shots.push_back({static_cast<int>(frame), v->substr(colon + 1)});
        } else if (a == "--open") {
            auto v = value("--open", "a name (--open help lists them)");
            if (!v) return std::nullopt;
            o.open = *v;
        } else if (a == "--input") {
            auto v = value("--input", "a file");
            if (!v) return std::nullopt;
            o.input = *v;
        } else if (a == "--seed") {
            if (i + 1 >= args.size()) {
                error = "--seed needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            char* end = nullptr;
            // strtoull sets errno on overflow but never clears it, so a leftover ERANGE would
            // refuse a good seed.
            errno = 0;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps: "-1" would become 18446744073709551615
            // without any error.
            if (v.empty() || v[0] == '-' || *end != '\0' || errno == ERANGE) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (!o.screenshot.empty() && framesGiven && o.frames == 0) {
        error = "--screenshot needs at least one frame to draw (--frames 0 draws none)";
        return std::nullopt;
    }
    if (!o.shots.empty() && o.screenshot.empty()) {
        error = "--shot draws offscreen, which --screenshot sets up";
        return std::nullopt;
    }
    // "help" is exempt, so the list of names can be asked for together with --scene.
    if (!o.open.empty() && o.open != "help" && !o.scene.empty()) {
        error = "--open opens part of the game, which --scene does not start";
        return std::nullopt;
    }
    // Empty here means the flag was absent, because an empty --data-dir was refused above.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

// The first usable base wins: XDG_DATA_HOME, then HOME, then the system's temporary directory. A
// variable set to "" counts as unset. With HOME=/home/u alone the result is
// /home/u/.local/share/pet-game. The path is only built, not created.
std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "pet-game").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "pet-game").string();
    return (fs::temp_directory_path() / "pet-game").string();
}

}  // namespace app
