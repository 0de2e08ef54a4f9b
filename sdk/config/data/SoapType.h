#pragma once
// Kinds of soap, written as their numbers. Declared here for the same reason as FoodType.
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

}  // namespace Configs::RemoteConfig::Data::Soaps
