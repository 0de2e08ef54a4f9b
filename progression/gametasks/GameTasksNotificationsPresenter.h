#pragma once

namespace Game::Services::GameTasks {

// Defers the task-completion pop-ups while a mini-game runs; the pop-ups come with the tasks.
class GameTasksNotificationsPresenter {
public:
    void PauseNotifications() { _isPaused = true; }
    void ResumeNotifications() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused = false;
};

}  // namespace Game::Services::GameTasks
