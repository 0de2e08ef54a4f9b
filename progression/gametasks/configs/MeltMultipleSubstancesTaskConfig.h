#pragma once
#include "progression/gametasks/configs/CountRangeTaskConfig.h"
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"

namespace Game::Services::GameTasks {

using MeltMultipleSubstancesTaskConfig =
    CountRangeTaskConfig<Tasks::Implementations::Generic::MeltMultipleSubstancesTask, 3, 5>;

}  // namespace Game::Services::GameTasks
