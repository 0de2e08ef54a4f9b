/*
 * Finds a food's name by scanning the food configs for the task's food type. Null configs are
 * skipped and the first match wins; another task type, no config set or no match gives the empty
 * text.
 */
#include "progression/gametasks/descriptions/resolvers/FoodTaskParamResolver.h"

#include <string>

#include "contracts/progression/gametasks/tasks/IFoodTask.h"
#include "pet/food/FoodConfigSet.h"

namespace Game::Services::GameTasks::Descriptions {

std::string FoodTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                           engine::Container& container) const {
    const auto* food = dynamic_cast<const Game::GameTasks::IFoodTask*>(&task);
    const auto configs = container.TryResolve<Game::Services::Food::FoodConfigSet>();
    if (!food || !configs) return {};
    for (const auto& config : configs->FoodConfigs())
        if (config && config->Type() == food->FoodType()) return config->FoodName();
    return {};
}

}  // namespace Game::Services::GameTasks::Descriptions
