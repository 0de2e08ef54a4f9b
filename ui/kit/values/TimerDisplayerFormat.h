#pragma once
// The formats a countdown label knows.

namespace UI::Kit::Values {

struct TimerDisplayerFormat {
    static constexpr const char* Default = "{0:0}:{1:00}";
    static constexpr const char* AdditionalZeroForMinutes = "{0:00}:{1:00}";
    static constexpr const char* WithHours = "{0:00}:{1:00}:{2:00}";
};

}  // namespace UI::Kit::Values
