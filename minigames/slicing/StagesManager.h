#pragma once
// Plays one stage after another for as long as the scene lives: each step waits while the runner is
// paused, then runs on its executor. Every stage takes at least a frame, so a stage that waits nowhere
// cannot spin the loop.
#include <map>
#include <memory>

#include "engine/core/Cancellation.h"
#include "minigames/slicing/StagesConfig.h"
#include "minigames/slicing/StageStepExecutor.h"

namespace Game::MiniGames::ZuvurOvezu {

class StagesManager {
public:
    StagesManager(std::shared_ptr<StagesSetConfig> stages, std::map<StageStepData::Type, std::shared_ptr<StageStepExecutor>> executors);
    ~StagesManager();

    // Starts the endless loop and returns at once; a second call does nothing.
    void Run();
    void Pause();
    void Resume();
    void CompleteStage();

    bool IsRunning() const { return _isRunning; }
    int CompletedStagesCount() const { return _completedStagesCount; }
    const StageConfig* CurrentStage() const { return _currentStage; }
    StageStepExecutor* Executor(StageStepData::Type type) const;

private:
    engine::Task<> RunLoop();

    std::shared_ptr<StagesSetConfig> _stages;
    std::map<StageStepData::Type, std::shared_ptr<StageStepExecutor>> _executors;
    const StageConfig* _currentStage = nullptr;
    StageStepExecutor* _currentExecutor = nullptr;
    bool _isRunning = true;
    bool _started = false;
    int _completedStagesCount = 0;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::MiniGames::ZuvurOvezu
