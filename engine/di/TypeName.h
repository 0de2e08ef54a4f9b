#pragma once
#include <string_view>

namespace engine {

// The compiler's spelling of T, for error messages only: it differs between compilers, so nothing may store,
// persist or compare it.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const auto start = f.find("T = ");
    if (start == std::string_view::npos) return f;
    f.remove_prefix(start + 4);
    auto end = f.find(';');  // g++: "[with T = X; ...]", clang: "[T = X]"
    if (end == std::string_view::npos) end = f.rfind(']');
    return f.substr(0, end);
}

}  // namespace engine
