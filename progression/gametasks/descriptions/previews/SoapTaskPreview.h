#pragma once
#include "progression/gametasks/descriptions/previews/SpriteTaskPreview.h"

namespace Game::Services::GameTasks::Previews {

// For a task of ISoapTask: the soap's picture.
class SoapTaskPreview final : public SpriteTaskPreview {
public:
    bool IsMatching(const Game::GameTasks::GameTask& task) const override;
    void Fill(const Game::GameTasks::GameTask& task, engine::Transform* parent) override;
};

}  // namespace Game::Services::GameTasks::Previews
