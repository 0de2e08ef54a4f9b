#pragma once
// Runs one kind of stage step. Pause and Resume hold the step where it is; StageCompleted is told after each
// stage.
#include "engine/async/Task.h"
#include "minigames/slicing/StagesConfig.h"

namespace Game::MiniGames::ZuvurOvezu {

class StageStepExecutor {
public:
    virtual ~StageStepExecutor() = default;
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    bool IsPaused() const { return isPaused; }

    virtual void Cancel() = 0;
    virtual void StageCompleted() = 0;
    virtual engine::Task<> Execute(StageStepData stepData) = 0;

protected:
    bool isPaused = false;
};

}  // namespace Game::MiniGames::ZuvurOvezu
