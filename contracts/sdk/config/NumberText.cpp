/*
 * Converts text to whole numbers, decimals and booleans, and doubles back to integers or text. The
 * parsers ignore surrounding blanks but need the whole remaining text to match, and bad input
 * gives nullopt, never an exception or a partial value. Both number parsers pass through
 * SignedNumber before from_chars.
 */
#include "contracts/sdk/config/NumberText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace TirvelSdk::NumberText {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a minus but no plus; after the sign the text must start like a plain number.
bool SignedNumber(std::string_view text, bool allowPoint, std::string_view& number) {
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // The minus is skipped only for this check and stays in the text for from_chars. After a plus
    // it is not skipped, so "+-5" is refused.
    const std::string_view body = !plus && !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // Demanding a digit or point here also keeps out "inf" and "nan", which from_chars would
    // accept for a double.
    if (body.empty() || !(IsDigit(body.front()) || (allowPoint && body.front() == '.'))) return false;
    number = text;
    return true;
}

}  // namespace

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::string_view number;
    if (!SignedNumber(text, false, number)) return std::nullopt;
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), out);
    // Stopping short of the end means trailing characters, so "12abc" and "1.5" fail, as does a
    // value beyond 64 bits.
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return out;
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string_view number;
    if (!SignedNumber(text, true, number)) return std::nullopt;
    double out = 0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), out, std::chars_format::general);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equals = [&](std::string_view lowerWord) {
        if (text.size() != lowerWord.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != lowerWord[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // An exact half goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 becomes 4, and
    // -2.5 has the odd floor -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does; casting a
    // double outside the range is undefined behaviour.
    if (rounded < -kLimit || rounded >= kLimit) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::string Format(double value) {
    return fmt::format("{}", value);
}

}  // namespace TirvelSdk::NumberText
