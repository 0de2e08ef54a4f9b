#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks {

class EatFoodMultipleTimesTask final : public GameTask {};

}  // namespace Game::GameTasks
