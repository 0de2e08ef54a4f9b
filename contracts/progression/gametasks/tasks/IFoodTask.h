#pragma once
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::GameTasks {

// A task about one food.
class IFoodTask {
public:
    virtual ~IFoodTask() = default;
    virtual Configs::RemoteConfig::Data::Foods::FoodType FoodType() const = 0;
};

}  // namespace Game::GameTasks
