#pragma once
// A string literal as a template argument, so one test-screen template can stand for many named classes.
#include <cstddef>
#include <string_view>

namespace Navigation::Testing {

template <std::size_t N>
struct FixedName {
    char value[N]{};
    constexpr FixedName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) value[i] = text[i];
    }
    constexpr std::string_view View() const { return {value, N - 1}; }
};

}  // namespace Navigation::Testing
