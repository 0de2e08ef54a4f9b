/*
 * Drives the stages with one coroutine: RunLoop asks the stage set for the next stage, awaits the
 * executor of each step's type, then lets CompleteStage count the stage and tell the executors.
 * Pause holds the loop before its next step and is passed on to the executors, since a step under
 * way is theirs.
 */
#include "minigames/slicing/StagesManager.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::MiniGames::ZuvurOvezu {

StagesManager::StagesManager(std::shared_ptr<StagesSetConfig> stages,
                             std::map<StageStepData::Type, std::shared_ptr<StageStepExecutor>> executors)
    : _stages(std::move(stages)), _executors(std::move(executors)) {
    if (_stages) _stages->Reset();
}

// The loop runs on `this`, so its token is cancelled before the members go.
StagesManager::~StagesManager() { _lifetime.Cancel(); }

StageStepExecutor* StagesManager::Executor(StageStepData::Type type) const {
    auto it = _executors.find(type);
    return it == _executors.end() ? nullptr : it->second.get();
}

void StagesManager::Run() {
    if (_started) return;
    // Stays set, so a loop that ran out of stages is not started again.
    _started = true;
    engine::Routines::Start(_lifetime.Token(), [this] { return RunLoop(); }).Forget();
}

engine::Task<> StagesManager::RunLoop() {
    while (true) {
        _currentStage = _stages ? _stages->Next() : nullptr;
        if (!_currentStage) {
            engine::Log::Error("slicing: the stages have run out; nothing more is thrown");
            co_return;
        }
        const int startFrame = engine::Time::FrameCount();
        for (const StageStepData& step : _currentStage->Steps()) {
            while (!_isRunning) co_await engine::NextFrame();
            _currentExecutor = Executor(step.type);
            // A step type without an executor is skipped.
            if (_currentExecutor) co_await _currentExecutor->Execute(step);
        }
        CompleteStage();
        // A stage that began and ended in frame 40 makes the next one wait for frame 41.
        if (engine::Time::FrameCount() == startFrame) co_await engine::NextFrame();
    }
}

void StagesManager::Pause() {
    _isRunning = false;
    for (auto& [type, executor] : _executors) executor->Pause();
}

void StagesManager::Resume() {
    _isRunning = true;
    for (auto& [type, executor] : _executors) executor->Resume();
}

void StagesManager::CompleteStage() {
    ++_completedStagesCount;
    for (auto& [type, executor] : _executors) executor->StageCompleted();
}

}  // namespace Game::MiniGames::ZuvurOvezu
