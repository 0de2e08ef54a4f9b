#pragma once
#include "progression/gametasks/descriptions/GameTaskDescriptionParamResolver.h"

namespace Game::Services::GameTasks::Descriptions {

// For a task of IFoodTask: the food's localized name.
class FoodTaskParamResolver final : public GameTaskDescriptionParamResolver {
public:
    std::string Resolve(const Game::GameTasks::GameTask& task, engine::Container& container) const override;
};

}  // namespace Game::Services::GameTasks::Descriptions
