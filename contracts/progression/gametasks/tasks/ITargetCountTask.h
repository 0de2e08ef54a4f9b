#pragma once

namespace Game::GameTasks {

// A task that counts up to a number: its description names it.
class ITargetCountTask {
public:
    virtual ~ITargetCountTask() = default;
    virtual int TargetCount() const = 0;
};

}  // namespace Game::GameTasks
