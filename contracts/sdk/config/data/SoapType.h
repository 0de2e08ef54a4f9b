#pragma once
// Kinds of soap, written as their numbers. Declared here for the same reason as FoodType.
#include <string_view>

namespace Configs::RemoteConfig::Data::Soaps {

enum class SoapType : int {
    Blue = 0,
    Cyan = 1,
    Orange = 2,
    Yellow = 3,
    Premium = 4,
    Cosmos = 5,
    Rainbow = 6,
    Snowflake = 7,
    Turtle = 8,
    Potion = 9,
};

// The enumeration's name, as reward configurations write it; "" outside the enumeration.
constexpr std::string_view ToString(SoapType type) {
    constexpr std::string_view names[] = {"Blue",   "Cyan",    "Orange",    "Yellow", "Premium",
                                          "Cosmos", "Rainbow", "Snowflake", "Turtle", "Potion"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 10 ? names[i] : std::string_view{};
}

}  // namespace Configs::RemoteConfig::Data::Soaps
