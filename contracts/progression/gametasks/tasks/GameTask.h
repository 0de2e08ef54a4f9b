#pragma once
// A game task of the current set or the daily one. Callers tell the kinds apart by class.
#include <string>

namespace Game::GameTasks {

class GameTask {
public:
    virtual ~GameTask() = default;
    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted(bool completed) { _isCompleted = completed; }
    // As a task card shows it ("2/5"), and as a share of the target, 0..1.
    virtual std::string ProgressText() const { return IsCompleted() ? "1/1" : "0/1"; }
    virtual float Progress() const { return IsCompleted() ? 1.0f : 0.0f; }

private:
    bool _isCompleted = false;
};

}  // namespace Game::GameTasks
