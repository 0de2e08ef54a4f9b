/*
 * Sends each message either to a coloured stderr logger or, while a Capture is alive, to a
 * process-wide list in memory. Write makes that choice under the mutex that guards the depth and
 * the lines, and the Capture queries read the list under the same mutex.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

struct Captured {
    std::mutex mutex;
    int depth = 0;
    std::vector<std::pair<std::string, std::string>> lines;
};

Captured& Captures() {
    static Captured c;
    return c;
}

spdlog::logger& Logger() {
    // Built once, on first use: spdlog registers the name and throws if it is registered twice.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("pet");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return *logger;
}

void Write(const char* level, spdlog::level::level_enum lvl, std::string_view message) {
    auto& c = Captures();
    {
        // The inner scope releases the lock before any console output.
        std::lock_guard lock(c.mutex);
        if (c.depth > 0) {
            c.lines.emplace_back(level, std::string(message));
            return;
        }
    }
    // Passed as an argument, so braces inside the message are not parsed as a format.
    Logger().log(lvl, "{}", message);
}

}  // namespace

void Info(std::string_view message) { Write("info", spdlog::level::info, message); }
void Warning(std::string_view message) { Write("warning", spdlog::level::warn, message); }
void Error(std::string_view message) { Write("error", spdlog::level::err, message); }

void Exception(std::string_view where, const std::exception& e) {
    Error(fmt::format("unhandled exception in {}: {}", where, e.what()));
}
void UnknownException(std::string_view where) { Error(fmt::format("unhandled exception in {}", where)); }

Capture::Capture() {
    auto& c = Captures();
    std::lock_guard lock(c.mutex);
    // Only the outermost capture clears the list. A nested one also sees earlier lines, and ending
    // it does not remove what it recorded.
    if (c.depth++ == 0) c.lines.clear();
}

Capture::~Capture() {
    auto& c = Captures();
    std::lock_guard lock(c.mutex);
    --c.depth;
}

int Capture::Count(std::string_view level) const {
    auto& c = Captures();
    std::lock_guard lock(c.mutex);
    int n = 0;
    for (auto& [l, m] : c.lines) n += l == level;
    return n;
}

bool Capture::Contains(std::string_view text) const {
    auto& c = Captures();
    std::lock_guard lock(c.mutex);
    for (auto& [l, m] : c.lines)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

std::string Capture::All() const {
    auto& c = Captures();
    std::lock_guard lock(c.mutex);
    std::string out;
    for (auto& [l, m] : c.lines) out += l + ": " + m + "\n";
    return out;
}

}  // namespace engine::Log
