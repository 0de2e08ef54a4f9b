#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/IPropertyTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Raise one need to a level, in percent.
class FillPropertyToLevelTask : public GameTask, public IPropertyTask, public ITargetCountTask {
public:
    // The need to fill; set when the task starts.
    std::shared_ptr<Game::Properties::AbstractProperty> _targetProperty;
    int _targetLevel = 0;

    std::shared_ptr<Game::Properties::AbstractProperty> Property() const override { return _targetProperty; }
    int TargetCount() const override { return _targetLevel; }
};

}  // namespace Game::GameTasks
