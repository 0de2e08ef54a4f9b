#pragma once
// A game task of the current set or the daily one. Callers tell the kinds apart by class.
namespace Game::GameTasks {

class GameTask {
public:
    virtual ~GameTask() = default;
    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted(bool completed) { _isCompleted = completed; }

private:
    bool _isCompleted = false;
};

}  // namespace Game::GameTasks
