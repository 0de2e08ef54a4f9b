#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks {

// Unlock any customization item.
class UnlockNewCustomizationTask : public GameTask {};

}  // namespace Game::GameTasks
