#pragma once
#include "pet/food/FoodRecord.h"

namespace Game::Services::Food {

// The configuration of one kind of food. Only the kind exists yet; its pictures, meshes and melter
// settings come with the food assets.
class FoodConfig {
public:
    explicit FoodConfig(FoodType type) : _type(type) {}
    FoodType Type() const { return _type; }

private:
    FoodType _type;
};

}  // namespace Game::Services::Food
