/*
 * Turns numbers and durations into label strings without keeping any state. Both clock formats
 * first pass their input through WholeSeconds, so the integer arithmetic after it sees only a
 * non-negative, bounded count. Negative integers are handled as an unsigned magnitude with the
 * sign written separately.
 */
#include "engine/ui/TextFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

std::int64_t WholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;  // NaN too
    // Casting a double outside the int64 range is undefined, so huge values and infinity stop
    // here.
    if (seconds > 9.0e15) return 9'000'000'000'000'000;
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

std::string TextFormat::Thousands(std::int64_t value, char separator) {
    // Through unsigned so the most negative value has a magnitude.
    const bool negative = value < 0;
    // Unsigned subtraction wraps, so -1234 gives 1234.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: "1234567" gets a separator before i = 1 (six left) and
        // i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string TextFormat::MinutesSeconds(double seconds) {
    const std::int64_t s = WholeSeconds(seconds);
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

std::string TextFormat::HoursMinutesSeconds(double seconds) {
    const std::int64_t s = WholeSeconds(seconds);
    return fmt::format("{}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

std::string TextFormat::Padded(std::int64_t value, int digits) {
    if (digits < 1) digits = 1;
    if (value < 0) {
        const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
        // fmt counts a sign as part of the width, so it is written outside the padded field.
        return fmt::format("-{:0{}}", magnitude, digits);
    }
    return fmt::format("{:0{}}", value, digits);
}

std::string TextFormat::Percent(float fraction) {
    // lround has no usable result for NaN or infinity. Finite values aren't clamped: 1.5 prints
    // "150%".
    if (!std::isfinite(fraction)) fraction = 0;
    return fmt::format("{}%", static_cast<long long>(std::lround(static_cast<double>(fraction) * 100.0)));
}

}  // namespace engine
