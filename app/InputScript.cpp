/*
 * Reads a JSON touch script, checks and orders it, and feeds it to the input simulator as frames
 * pass. Parse rejects the whole script at the first bad entry, so replay can rely on valid
 * fingers, phases and ordering. AttachTo then moves the script into a tick that calls QueueFrame,
 * which walks two cursors over one sorted list: one for entries counted from the process start,
 * one for those counted from the opener.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "foundation/navigation/Openers.h"

namespace app {
namespace {

// Accepts integers from 0 to the largest int. Even 3.0 is refused, since the parser stores it as a
// float.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= 0 && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    // Puts the path before Parse's message, giving the form "path: entry 3: ...".
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(std::string_view json, std::string& error) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        error = "the script must be a JSON array of touches";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& item = doc[i];
        // Returning nullopt lets each check set its message and leave Parse in one statement.
        auto fail = [&](const std::string& why) {
            error = "entry " + std::to_string(i) + ": " + why;
            return std::nullopt;
        };
        if (!item.is_object()) return fail("must be an object");
        // Has to come before the lookups below: operator[] on a const JSON object requires the key
        // to exist.
        for (const char* key : {"frame", "finger", "phase", "x", "y"})
            if (!item.contains(key)) return fail(std::string("has no \"") + key + "\"");
        Entry entry;
        if (item.contains("after")) {
            if (item["after"] != "open") return fail("\"after\" can only be \"open\"");
            entry.afterOpen = true;
        }
        const auto frame = WholeNumber(item["frame"]);
        if (!frame) return fail("\"frame\" must be a whole number from 0");
        const auto finger = WholeNumber(item["finger"]);
        if (!finger || *finger > 9) return fail("\"finger\" must be a whole number from 0 to 9");
        entry.frame = *frame;
        entry.finger = *finger;
        // A phase that is not a string equals none of the three names and ends in the same error.
        const auto& phase = item["phase"];
        if (phase == "down")
            entry.phase = Phase::Down;
        else if (phase == "move")
            entry.phase = Phase::Move;
        else if (phase == "up")
            entry.phase = Phase::Up;
        else
            return fail("\"phase\" must be \"down\", \"move\" or \"up\"");
        for (const char* key : {"x", "y"}) {
            const auto& v = item[key];
            if (!v.is_number() || !std::isfinite(v.get<double>()))
                return fail(std::string("\"") + key + "\" must be a number");
        }
        entry.x = item["x"].get<float>();
        entry.y = item["y"].get<float>();
        script._entries.push_back(entry);
    }
    // Stable: touches of one frame keep the file's order. The file index names an entry in messages.
    std::vector<std::size_t> order(script._entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices rather than entries, so order[k] still gives the position in the file. Frames
    // 5 and 2 followed by an "after" entry of frame 1 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = script._entries[a];
        const Entry& y = script._entries[b];
        return x.afterOpen != y.afterOpen ? y.afterOpen : x.frame < y.frame;
    });
    std::vector<Entry> sorted;
    for (std::size_t i : order) sorted.push_back(script._entries[i]);
    script._entries = std::move(sorted);
    std::set<int> down;
    for (std::size_t k = 0; k < script._entries.size(); ++k) {
        const Entry& e = script._entries[k];
        // The "after" entries start with no finger down, so each group must put its own fingers
        // down before moving or lifting them.
        if (k > 0 && e.afterOpen && !script._entries[k - 1].afterOpen) down.clear();
        const std::string name = "entry " + std::to_string(order[k]) + ": finger " + std::to_string(e.finger);
        // The insert runs only for a down, and its second is false when the finger was already in
        // the set.
        if (e.phase == Phase::Down && !down.insert(e.finger).second) {
            error = name + " goes down while it is already down";
            return std::nullopt;
        }
        if (e.phase != Phase::Down && !down.count(e.finger)) {
            error = name + (e.phase == Phase::Move ? " moves" : " lifts") + " without being down";
            return std::nullopt;
        }
        if (e.phase == Phase::Up) down.erase(e.finger);
    }
    return script;
}

void InputScript::AttachTo(engine::App& app) && {
    // The simulator delivers what it is given at the next frame's input phase: frame 0's touches are
    // queued now, and each frame queues the touches of the frame after it.
    while (_nextAfterOpen < _entries.size() && !_entries[_nextAfterOpen].afterOpen) ++_nextAfterOpen;
    // Must come before the move below, which empties this object.
    QueueFrame(app, 0);
    auto self = std::make_shared<InputScript>(std::move(*this));
    // The lambda shares ownership of the script, so its cursors and last positions survive between
    // frames. Running just after the input devices leaves the queued touches for the next frame.
    app.AddTick(engine::Phase::Input, engine::TickOrder::InputDevices + 1,
                [self, &app] { self->QueueFrame(app, app.GetTime().frameCount); });
}

// Queues what is due and not yet queued. The <= also picks up entries of earlier frames, and the
// cursors only move forward, so no entry is queued twice.
void InputScript::QueueFrame(engine::App& app, int frame) {
    for (; _next < _entries.size() && !_entries[_next].afterOpen && _entries[_next].frame <= frame; ++_next)
        Queue(app, _entries[_next]);
    const std::optional<int> opened = Navigation::Openers::OpenedFrame();
    if (!opened) return;
    // With the opener run in frame 10, an entry of frame 1 is due at 11.
    for (; _nextAfterOpen < _entries.size() && _entries[_nextAfterOpen].frame + *opened <= frame; ++_nextAfterOpen)
        Queue(app, _entries[_nextAfterOpen]);
}

void InputScript::Queue(engine::App& app, const Entry& e) {
    auto& simulator = app.Extension<engine::InputSimulator>();
    const auto& input = app.Extension<engine::InputSystem>();
    const engine::Vector2 scale = input.MouseScale();
    const float height = static_cast<float>(input.ScreenHeight());
    // Scales window pixels to screen pixels and turns y round to count from the bottom: with a
    // scale of 2 and a height of 2000, y = 100 becomes 1800.
    const engine::Vector2 screen{e.x * scale.x, height - e.y * scale.y};
    switch (e.phase) {
        case Phase::Down:
            simulator.TouchDown(e.finger, screen);
            break;
        case Phase::Move:
            simulator.TouchMove(e.finger, screen);
            break;
        case Phase::Up:
            // A lift where the finger is not yet is a last move there, then the lift.
            if (_last[e.finger] != screen) simulator.TouchMove(e.finger, screen);
            simulator.TouchUp(e.finger);
            break;
    }
    // Kept for the lift, which passes no position of its own to the simulator.
    _last[e.finger] = screen;
}

}  // namespace app
