#pragma once
#include <string>

namespace Game::GameTasks {

// A task about one customization item, by its id.
class ICustomizationTask {
public:
    virtual ~ICustomizationTask() = default;
    virtual std::string ItemId() const = 0;
};

}  // namespace Game::GameTasks
