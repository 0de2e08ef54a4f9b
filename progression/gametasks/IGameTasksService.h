#pragma once

namespace Game::Services::GameTasks {

class IGameTasksService {
public:
    virtual ~IGameTasksService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::GameTasks
