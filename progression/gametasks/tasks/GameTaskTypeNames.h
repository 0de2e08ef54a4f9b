#pragma once
// The one table of the task kinds' names. Stored saves tag every task with its full name, so a name that
// has shipped never changes; the analytics "task_type" is the name without its namespace.
#include <string_view>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/data/TypeRegistry.h"
#include "foundation/saving/SaveJson.h"

namespace Game::Services::GameTasks::Tasks {

class GameTaskTypeNames {
public:
    // The base tag of a stored task list: "List<GameTask>".
    static constexpr std::string_view BaseTag = "GameTask";

    // "Game.Services.GameTasks.Tasks.Implementations.Generic.EarnCoinsTask"; empty for a kind not in the
    // table.
    static std::string_view FullNameOf(const Game::GameTasks::GameTask& task);
    // "EarnCoinsTask"; empty for a kind not in the table.
    static std::string_view ShortNameOf(const Game::GameTasks::GameTask& task);
    // Lets the saving service read and write every kind under its full name.
    static void RegisterSaveTypes(engine::TypeRegistry& types);
};

}  // namespace Game::Services::GameTasks::Tasks

template <>
struct Services::Saving::SaveTypeName<Game::GameTasks::GameTask> {
    static constexpr std::string_view value = Game::Services::GameTasks::Tasks::GameTaskTypeNames::BaseTag;
};
