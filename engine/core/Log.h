#pragma once
// Console logging at three levels plus a sink for unhandled exceptions. Never log tokens, keys or receipts.
#include <exception>
#include <string_view>

#include <fmt/format.h>

namespace engine::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// For failures nothing above caught: fire-and-forget tasks, lifecycle hooks, event handlers.
void Exception(std::string_view where, const std::exception& e);
void UnknownException(std::string_view where);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Info(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Warning(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Error(std::string_view(fmt::format(f, std::forward<A>(a)...))); }

// Tests count and inspect what was logged; the capture is process-wide.
struct Capture {
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    int Count(std::string_view level) const;  // "info", "warning" or "error"
    bool Contains(std::string_view text) const;
    std::string All() const;
};

}  // namespace engine::Log
