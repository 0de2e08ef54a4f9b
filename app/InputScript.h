#pragma once
// A recorded touch script replayed through the input simulator, the path real touches take: a JSON
// array of {"frame": N, "finger": F, "phase": "down" | "move" | "up", "x": X, "y": Y} in window pixels
// from the top-left, each applied at the start of frame N (0: the first frame of the process). Frames
// are stepped at a fixed rate in headless and screenshot runs, so a script gives the same result on
// every machine. An entry with "after": "open" counts its frame from the frame the --open opener ran in
// (1: the frame after it) and waits until it has; a script's fingers are checked per count.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Vector2.h"

namespace app {

class InputScript {
public:
    enum class Phase { Down, Move, Up };
    struct Entry {
        int frame = 0;
        int finger = 0;
        Phase phase = Phase::Down;
        float x = 0, y = 0;
        bool afterOpen = false;
    };

    // nullopt with error naming the file and the entry ("entry 3: ...") when the script is not valid:
    // a finger must go down before it moves or lifts, and lift before it goes down again.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(std::string_view json, std::string& error);

    const std::vector<Entry>& Entries() const { return _entries; }

    // Hands the script to the App, which feeds it to its input simulator frame by frame. Window pixels
    // become screen pixels by the input system's screen and window sizes of that frame.
    void AttachTo(engine::App& app) &&;

private:
    void QueueFrame(engine::App& app, int frame);
    void Queue(engine::App& app, const Entry& entry);

    std::vector<Entry> _entries;  // by frame, in file order within a frame; the "after" ones last
    std::size_t _next = 0;
    std::size_t _nextAfterOpen = 0;
    std::unordered_map<int, engine::Vector2> _last;  // where each finger last was, in screen pixels
};

}  // namespace app
