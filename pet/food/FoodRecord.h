#pragma once
#include "sdk/config/data/FoodType.h"

namespace Game::Services::Food {

using Configs::RemoteConfig::Data::Foods::FoodType;

// How many of one kind the player owns; shared by reference with callers.
class FoodRecord {
public:
    FoodRecord() = default;
    FoodRecord(FoodType type, int count) : type(type), count(count) {}

    void IncrementCount() { ++count; }
    void DecrementCount() { --count; }

    FoodType type = FoodType::Apple;
    int count = 0;
};

}  // namespace Game::Services::Food
