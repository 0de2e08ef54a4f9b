/*
 * Completes a task when its signal first arrives. Progress is derived from the completed flag
 * alone, so the members stored by the base class are enough to restore it.
 */
#pragma once
#include "progression/gametasks/tasks/InGameEventHandlerTask.h"

namespace Game::Services::GameTasks::Tasks {

// Completes on the first event.
template <class T, class Kind = Game::GameTasks::GameTask>
class InGameEventTask : public InGameEventHandlerTask<T, Kind> {
public:
    std::string ProgressText() const override { return this->IsCompleted() ? "1/1" : "0/1"; }
    float Progress() const override { return this->IsCompleted() ? 1.0f : 0.0f; }

protected:
    void HandleInGameEvent(const T&) override { this->Complete(); }
};

}  // namespace Game::Services::GameTasks::Tasks
