#pragma once
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "progression/gametasks/tasks/InGameEventHandlerTask.h"

namespace Game::Services::GameTasks::Tasks {

// Completes after TargetEventsCount events; the count stays at the target afterwards.
template <class T, class Kind = Game::GameTasks::GameTask>
class InGameEventsCountTask : public InGameEventHandlerTask<T, Kind> {
public:
    int _currentEventsCount = 0;

    virtual int TargetEventsCount() const = 0;

    std::string ProgressText() const override {
        return fmt::format("{}/{}", _currentEventsCount, TargetEventsCount());
    }
    // A target of 0 (a daily task after an empty set) shows no progress rather than NaN.
    float Progress() const override {
        const int target = TargetEventsCount();
        return target > 0 ? static_cast<float>(_currentEventsCount) / static_cast<float>(target) : 0.0f;
    }

protected:
    void HandleInGameEvent(const T&) override {
        const int target = std::max(TargetEventsCount(), 0);
        _currentEventsCount = std::clamp(_currentEventsCount + 1, 0, target);
        this->Update();
        if (_currentEventsCount >= target) this->Complete();
    }

    void WriteMembers(nlohmann::json& json) const {
        InGameEventHandlerTask<T, Kind>::WriteMembers(json);
        json["_currentEventsCount"] = _currentEventsCount;
    }
    void ReadMembers(const nlohmann::json& json) {
        InGameEventHandlerTask<T, Kind>::ReadMembers(json);
        TaskJson::Read(json, "_currentEventsCount", _currentEventsCount);
    }
};

}  // namespace Game::Services::GameTasks::Tasks
