#pragma once
// One named parameter of a task's description; the empty text when the task is not of the resolver's
// family or nothing is found.
#include <string>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/di/Container.h"

namespace Game::Services::GameTasks::Descriptions {

class GameTaskDescriptionParamResolver {
public:
    virtual ~GameTaskDescriptionParamResolver() = default;

    std::string _paramName;
    const std::string& ParamName() const { return _paramName; }

    virtual std::string Resolve(const Game::GameTasks::GameTask& task,
                                engine::Container& container) const = 0;
};

}  // namespace Game::Services::GameTasks::Descriptions
