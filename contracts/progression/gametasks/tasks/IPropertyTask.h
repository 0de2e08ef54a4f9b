#pragma once
#include <memory>

namespace Game::Properties {
class AbstractProperty;
}

namespace Game::GameTasks {

// A task about one of the pet's needs; the live need object once the task has started, else none.
class IPropertyTask {
public:
    virtual ~IPropertyTask() = default;
    virtual std::shared_ptr<Game::Properties::AbstractProperty> Property() const = 0;
};

}  // namespace Game::GameTasks
