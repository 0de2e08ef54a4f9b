#pragma once
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::InGameEvents {

// The pet has eaten a food.
struct FoodEatenEvent {
    Configs::RemoteConfig::Data::Foods::FoodType type = Configs::RemoteConfig::Data::Foods::FoodType::Apple;
};

}  // namespace Game::InGameEvents
