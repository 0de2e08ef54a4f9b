/*
 * Expands the tokens of a phrase in one left-to-right pass, using nothing but its parameters.
 * Plain text is copied, a token is looked up by position or by name, and the value found is padded
 * if its format asks for that. Values go straight to the output and are not scanned again, so
 * braces inside an argument stay as they are.
 */
#include "engine/platform/ILocalization.h"

#include <charconv>

namespace engine {
namespace {

bool AllDigits(std::string_view s) {
    // An empty name is not a number, so "{}" is looked up among the named tokens.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Only integer zero-padding ("00") is understood; any other format leaves the argument as it is.
std::string ApplyFormat(const std::string& value, std::string_view format) {
    if (format.empty() || format.find_first_not_of('0') != std::string_view::npos) return value;
    long long n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must parse: "12a" stops early, and an empty or too large number sets ec;
    // each comes back unchanged.
    if (ec != std::errc() || end != value.data() + value.size()) return value;
    std::string digits = std::to_string(n < 0 ? -n : n);
    // The sign is put back after padding, so "-5" with "00" becomes "05" and then "-05". Longer
    // numbers are not cut.
    if (digits.size() < format.size()) digits.insert(0, format.size() - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::string ILocalization::ReplaceTokens(std::string_view text, const std::vector<std::string>& arguments,
                                         const LocalizationTokens& named) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before tokens, so "{{0}}" gives "{", a plain 0 and "}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const auto close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        const std::string_view token = text.substr(i + 1, close - i - 1);
        const auto colon = token.find(':');
        const std::string_view name = token.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view{} : token.substr(colon + 1);
        const std::string* value = nullptr;
        if (AllDigits(name)) {
            std::size_t index = 0;
            std::from_chars(name.data(), name.data() + name.size(), index);
            if (index < arguments.size()) value = &arguments[index];
        } else if (const auto it = named.find(name); it != named.end()) {
            value = &it->second;
        }
        if (value)
            out += ApplyFormat(*value, format);
        else
            out += text.substr(i, close - i + 1);
        // Stops on the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

}  // namespace engine
