#pragma once
// Waits the step's delay in the game's scaled time, shortened as stages complete: after n stages a delay lasts
// delay / (1 + 0.025 n). The wait stands still while paused and while the game's time scale is 0.
#include <memory>

#include "minigames/slicing/StageStepExecutor.h"

namespace Utils::TimeScale {
class TimeScaleManager;
}

namespace Game::MiniGames::ZuvurOvezu {

class DelayStageStepExecutor final : public StageStepExecutor {
public:
    explicit DelayStageStepExecutor(std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScaleManager)
        : _timeScaleManager(std::move(timeScaleManager)) {}

    void Cancel() override { _timeLeft = 0; }
    void StageCompleted() override { ++_completedStagesCount; }
    engine::Task<> Execute(StageStepData stepData) override;
    float TimeLeft() const { return _timeLeft; }

private:
    std::shared_ptr<Utils::TimeScale::TimeScaleManager> _timeScaleManager;
    int _completedStagesCount = 0;
    float _timeLeft = 0;
};

}  // namespace Game::MiniGames::ZuvurOvezu
