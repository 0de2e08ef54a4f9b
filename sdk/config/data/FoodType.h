#pragma once
// Kinds of food, written as their numbers. Declared here rather than with the food inventory because the
// remote-config records below the pet code already name it.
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

}  // namespace Configs::RemoteConfig::Data::Foods
