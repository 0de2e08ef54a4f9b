#pragma once
#include "progression/gametasks/configs/CountRangeTaskConfig.h"
#include "progression/gametasks/tasks/generic/TalkToPommiMultipleTimesTask.h"

namespace Game::Services::GameTasks {

using TalkToPommiMultipleTimesTaskConfig =
    CountRangeTaskConfig<Tasks::Implementations::Generic::TalkToPommiMultipleTimesTask, 1, 3>;

}  // namespace Game::Services::GameTasks
