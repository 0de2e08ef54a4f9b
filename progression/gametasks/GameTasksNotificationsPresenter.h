#pragma once
#include "ui/notifications/IGameTasksNotificationsPresenter.h"

namespace Game::Services::GameTasks {

// Defers the task-completion pop-ups while a mini-game runs; the pop-ups come with the tasks.
class GameTasksNotificationsPresenter final : public IGameTasksNotificationsPresenter {
public:
    void PauseNotifications() override { _isPaused = true; }
    void ResumeNotifications() override { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused = false;
};

}  // namespace Game::Services::GameTasks
