/*
 * Pairs a food with a target count, each exposed through its own interface, so a reader can use
 * either without knowing this class.
 */
#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IFoodTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Feed the pet one food a number of times.
class EatFoodMultipleTimesTask : public GameTask, public IFoodTask, public ITargetCountTask {
public:
    // Apple is only the starting value, so an unfilled record still names a food.
    Configs::RemoteConfig::Data::Foods::FoodType _targetFoodType =
        Configs::RemoteConfig::Data::Foods::FoodType::Apple;
    int _targetCount = 0;

    Configs::RemoteConfig::Data::Foods::FoodType FoodType() const override { return _targetFoodType; }
    int TargetCount() const override { return _targetCount; }
};

}  // namespace Game::GameTasks
