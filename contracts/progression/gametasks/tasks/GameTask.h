#pragma once
// A game task of the current set or the daily one. It keeps its own target and progress, listens to the
// game events that move it on and reports through OnUpdate and OnComplete. Its owner drives it:
//   construct or restore -> ResolveDeps -> (new ones only) TryInitializeProperties -> add listeners ->
//   Start ... -> remove listeners -> Dispose
// Callers tell the kinds apart by class.
#include <string>

#include "contracts/foundation/utils/events/InvokableEvent.h"

namespace engine {
class Container;
}

namespace Game::GameTasks {

class GameTask {
public:
    GameTask() = default;
    GameTask(const GameTask&) = delete;
    GameTask& operator=(const GameTask&) = delete;
    virtual ~GameTask() = default;

    // The handler receives the task.
    Utils::Events::Event<GameTask*>& OnUpdate() { return onUpdate; }
    Utils::Events::Event<GameTask*>& OnComplete() { return onComplete; }

    bool IsCompleted() const { return _isCompleted; }

    // As a task card shows it, e.g. "2/5".
    virtual std::string ProgressText() const = 0;
    // 0..1.
    virtual float Progress() const = 0;
    // Takes the services the task needs; after creation and after every restore, before Start.
    virtual void ResolveDeps(engine::Container& container) = 0;
    // Chooses the targets, once, when the task is generated; false: the task cannot be offered now.
    virtual bool TryInitializeProperties() = 0;
    // Begins listening to game events.
    virtual void Start() = 0;
    // Stops listening.
    virtual void Dispose() = 0;

protected:
    void SetCompleted(bool completed) { _isCompleted = completed; }

    void Update() {
        if (!_isCompleted) onUpdate.Invoke(this);
    }
    // The update comes first, so listeners see the final progress before the completion.
    void Complete() {
        if (_isCompleted) return;
        _isCompleted = true;
        onUpdate.Invoke(this);
        onComplete.Invoke(this);
    }

private:
    Utils::Events::InvokableEvent<GameTask*> onUpdate;
    Utils::Events::InvokableEvent<GameTask*> onComplete;
    bool _isCompleted = false;
};

}  // namespace Game::GameTasks
