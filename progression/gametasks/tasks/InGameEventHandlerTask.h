#pragma once
// The bases that tie a task to one game event, a signal of type T: InGameEventTask completes on the first,
// InGameEventsCountTask after a number of them, InGameEventParamValueTask when a value taken from one
// matches its target. Kind is the task's record in the contracts (GameTask itself for none).
#include <memory>

#include <nlohmann/json.hpp>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "progression/gametasks/tasks/TaskJson.h"

namespace Game::Services::GameTasks::Tasks {

template <class T, class Kind = Game::GameTasks::GameTask>
class InGameEventHandlerTask : public Kind {
public:
    ~InGameEventHandlerTask() override { StopListening(); }

    void ResolveDeps(engine::Container& container) override {
        _signalBus = container.Resolve<engine::SignalBus>();
    }
    void Start() override {
        if (_isListening || !_signalBus) return;
        _signalBus->Subscribe<T>(this, &InGameEventHandlerTask::HandleInGameEvent);
        _isListening = true;
    }
    void Dispose() override { StopListening(); }

protected:
    virtual void HandleInGameEvent(const T& e) = 0;

    void WriteMembers(nlohmann::json& json) const { json["IsCompleted"] = this->IsCompleted(); }
    void ReadMembers(const nlohmann::json& json) {
        bool completed = this->IsCompleted();
        TaskJson::Read(json, "IsCompleted", completed);
        this->SetCompleted(completed);
    }

    std::shared_ptr<engine::SignalBus> _signalBus;

private:
    void StopListening() {
        if (_isListening && _signalBus)
            _signalBus->TryUnsubscribe<T>(this, &InGameEventHandlerTask::HandleInGameEvent);
        _isListening = false;
    }

    bool _isListening = false;
};

}  // namespace Game::Services::GameTasks::Tasks
