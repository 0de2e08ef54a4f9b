#pragma once
// `--open task-notification`: a finished soap task announced over whatever is shown, as a completion would.
#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace Game::Services::GameTasks {

class GameTaskNotificationOpener {
public:
    static engine::Task<> Open(engine::Container& project);
};

}  // namespace Game::Services::GameTasks
