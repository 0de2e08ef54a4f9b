#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::Properties {
class AbstractProperty;
}

namespace Game::GameTasks {

class FillPropertyToLevelTask final : public GameTask {
public:
    // The need to fill.
    std::shared_ptr<Game::Properties::AbstractProperty> _targetProperty;
};

}  // namespace Game::GameTasks
