#pragma once

namespace Game::GameTasks {

// Marks the tasks of the fixed first set.
class ITutorialGameTask {
public:
    virtual ~ITutorialGameTask() = default;
};

}  // namespace Game::GameTasks
