#pragma once
#include "progression/gametasks/IGameTasksService.h"

namespace Game::Services::GameTasks {

// There are no game tasks yet, so there is nothing to start.
class GameTasksService final : public IGameTasksService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::GameTasks
