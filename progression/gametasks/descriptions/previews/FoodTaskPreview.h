#pragma once
#include "progression/gametasks/descriptions/previews/SpriteTaskPreview.h"

namespace Game::Services::GameTasks::Previews {

// For a task of IFoodTask: the food's picture, or its jelly's while the player has none of it.
class FoodTaskPreview final : public SpriteTaskPreview {
public:
    bool IsMatching(const Game::GameTasks::GameTask& task) const override;
    void Fill(const Game::GameTasks::GameTask& task, engine::Transform* parent) override;
};

}  // namespace Game::Services::GameTasks::Previews
