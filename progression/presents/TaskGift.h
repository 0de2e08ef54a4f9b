#pragma once
// What a present needs to know of an open game task. ReadTaskGift is the one place that reads the task
// kinds' targets; a kind whose target it cannot read gives no gift.
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::Progression::Presents {

struct TaskGift {
    enum class Kind { None, MeltSubstances, FillHygiene, FillEnergy, UseSoap, EarnCoins, EatFood, UnlockCustomization };

    Kind kind = Kind::None;
    int count = 0;
    Configs::RemoteConfig::Data::Foods::FoodType food = Configs::RemoteConfig::Data::Foods::FoodType::Apple;
    Configs::RemoteConfig::Data::Soaps::SoapType soap = Configs::RemoteConfig::Data::Soaps::SoapType::Blue;
};

TaskGift ReadTaskGift(const Game::GameTasks::GameTask& task);

}  // namespace Game::Progression::Presents
