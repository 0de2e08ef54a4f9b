#pragma once
// The number formats UI labels print, written the same on every machine (no locale).
#include <cstdint>
#include <string>

namespace engine {

class TextFormat {
public:
    // 1234567 -> "1,234,567"; -1234 -> "-1,234".
    static std::string Thousands(std::int64_t value, char separator = ',');
    // Whole seconds as minutes and two-digit seconds: 5 -> "0:05", 754 -> "12:34", 3600 -> "60:00".
    // Fractions are dropped and negative times show as "0:00", as a countdown would.
    static std::string MinutesSeconds(double seconds);
    // 3725 -> "1:02:05".
    static std::string HoursMinutesSeconds(double seconds);
    // Zero-padded to at least `digits` digits: Padded(7, 2) -> "07", Padded(-7, 3) -> "-007".
    static std::string Padded(std::int64_t value, int digits);
    // A 0..1 fraction as a whole percentage, rounded: 0.456 -> "46%".
    static std::string Percent(float fraction);
};

}  // namespace engine
