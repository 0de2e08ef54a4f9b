#pragma once
// Which preview template shows a task. There are no task kinds with a picture yet, so the table is empty
// and every lookup says none.
#include <optional>

#include "engine/core/Prefab.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Preview {

class GameTaskPreviewTable {
public:
    std::optional<engine::Prefab> TryGetPreview(const GameTask&) const { return std::nullopt; }
};

}  // namespace Game::GameTasks::Preview
