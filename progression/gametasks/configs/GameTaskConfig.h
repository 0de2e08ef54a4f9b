#pragma once
// One configured task of the generator's pool: its difficulty and the ranges its task is made with.
#include <memory>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "progression/gametasks/configs/GameTaskDifficulty.h"

namespace Game::Services::GameTasks {

class GameTaskConfig {
public:
    virtual ~GameTaskConfig() = default;

    GameTaskDifficulty _difficulty = GameTaskDifficulty::Easy;
    GameTaskDifficulty Difficulty() const { return _difficulty; }

    // The class of the task this config makes.
    virtual std::type_index TaskType() const = 0;
    // A new task with the config's ranges copied in.
    virtual std::shared_ptr<Game::GameTasks::GameTask> GetTaskInstance() const = 0;
    // The config's own fields from its entry; absent ones keep their defaults.
    virtual void Read(const nlohmann::json& json) = 0;
};

}  // namespace Game::Services::GameTasks
