#pragma once

namespace Game::Services::GameTasks {

// Defers the task-completion pop-ups while paused; a mini-game visit pauses them for its length.
class IGameTasksNotificationsPresenter {
public:
    virtual ~IGameTasksNotificationsPresenter() = default;
    virtual void PauseNotifications() = 0;
    virtual void ResumeNotifications() = 0;
};

}  // namespace Game::Services::GameTasks
