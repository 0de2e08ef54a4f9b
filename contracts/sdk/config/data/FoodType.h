#pragma once
// Kinds of food, written as their numbers. Declared here rather than with the food inventory because the
// remote-config records below the pet code already name it.
#include <string_view>

namespace Configs::RemoteConfig::Data::Foods {

enum class FoodType : int {
    Apple = 0,
    Burger = 1,
    Cake = 2,
    Pepper = 3,
    Tomato = 4,
    Worm = 5,
    Bacon = 6,
    Banana = 7,
    Carrot = 8,
    Chicken = 9,
    Hotdog = 10,
    Pancake = 11,
};

// The enumeration's name, as analytics parameters carry it; "" outside the enumeration.
constexpr std::string_view ToString(FoodType type) {
    constexpr std::string_view names[] = {"Apple",  "Burger", "Cake",    "Pepper", "Tomato", "Worm",
                                          "Bacon",  "Banana", "Carrot",  "Chicken", "Hotdog", "Pancake"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 12 ? names[i] : std::string_view{};
}

}  // namespace Configs::RemoteConfig::Data::Foods
