#pragma once
// The number forms shared by the variant's conversions and the JSON readers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TirvelSdk::NumberText {

// Optional sign, decimal digits, surrounding blanks; nullopt for anything else or beyond 64 bits.
std::optional<std::int64_t> ParseWhole(std::string_view text);
// Optional sign, digits with an optional point, fraction and exponent, surrounding blanks; no "inf",
// "nan" or hexadecimal; nullopt beyond the double range.
std::optional<double> ParseDecimal(std::string_view text);
// "true" or "false" in any letter case, surrounding blanks ignored.
std::optional<bool> ParseBool(std::string_view text);
// Halves go to the even neighbour; nullopt when the result is beyond the signed 64-bit range.
std::optional<std::int64_t> RoundHalfToEven(double value);
// The shortest text that reads back to the same double; a whole number has no ".0" ("30", not "30.0"),
// so that the text still reads as a whole number.
std::string Format(double value);

}  // namespace TirvelSdk::NumberText
