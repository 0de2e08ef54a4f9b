/*
 * Ties a customization task to one item by its id and marks it as a tutorial task.
 */
#pragma once
#include <string>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ICustomizationTask.h"
#include "contracts/progression/gametasks/tasks/ITutorialGameTask.h"

namespace Game::GameTasks {

// Put the tutorial item on the pet.
class DressUpTutorialItemTask : public GameTask, public ICustomizationTask, public ITutorialGameTask {
public:
    // Empty until filled in; ItemId returns a copy of it.
    std::string _itemId;

    std::string ItemId() const override { return _itemId; }
};

}  // namespace Game::GameTasks
