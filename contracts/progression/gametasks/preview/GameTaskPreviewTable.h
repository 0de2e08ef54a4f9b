#pragma once
// Which preview template shows a task; the game tasks' table binds itself under this type. This base has
// no templates, so every lookup says none.
#include <optional>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/core/Prefab.h"

namespace Game::GameTasks::Preview {

class GameTaskPreviewTable {
public:
    virtual ~GameTaskPreviewTable() = default;
    virtual std::optional<engine::Prefab> TryGetPreview(const GameTask&) const { return std::nullopt; }
};

}  // namespace Game::GameTasks::Preview
