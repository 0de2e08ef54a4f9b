#pragma once
#include "progression/gametasks/descriptions/previews/SpriteTaskPreview.h"

namespace Game::Services::GameTasks::Previews {

// For a task of ICustomizationTask: the item's preview picture; nothing for an id the item set does not have.
class CustomizationTaskPreview final : public SpriteTaskPreview {
public:
    bool IsMatching(const Game::GameTasks::GameTask& task) const override;
    void Fill(const Game::GameTasks::GameTask& task, engine::Transform* parent) override;
};

}  // namespace Game::Services::GameTasks::Previews
