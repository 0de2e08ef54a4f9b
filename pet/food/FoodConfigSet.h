#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "pet/food/FoodConfig.h"

namespace Game::Services::Food {

// Every kind's configuration; empty until the food assets exist.
class FoodConfigSet {
public:
    FoodConfigSet() = default;
    explicit FoodConfigSet(std::vector<std::shared_ptr<const FoodConfig>> configs)
        : foodConfigs(std::move(configs)) {}
    const std::vector<std::shared_ptr<const FoodConfig>>& FoodConfigs() const { return foodConfigs; }

private:
    std::vector<std::shared_ptr<const FoodConfig>> foodConfigs;
};

}  // namespace Game::Services::Food
