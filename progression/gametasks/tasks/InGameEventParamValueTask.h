/*
 * Turns an event into a stored value and a completion check, leaving the extraction, the target
 * and the comparison to derived classes. The base class owns the subscription and calls the
 * handler here. The last value is saved beside the completed flag, so a reloaded task goes on from
 * it.
 */
#pragma once
#include "progression/gametasks/tasks/InGameEventHandlerTask.h"

namespace Game::Services::GameTasks::Tasks {

// Takes a value from every event and completes when it matches the target.
template <class TValue, class T, class Kind = Game::GameTasks::GameTask>
class InGameEventParamValueTask : public InGameEventHandlerTask<T, Kind> {
public:
    virtual TValue TargetValue() const = 0;

protected:
    virtual TValue GetEventParamValue(const T& e) = 0;
    virtual bool IsParamValueMatchTarget(const TValue& paramValue, const TValue& targetValue) const = 0;

    void HandleInGameEvent(const T& e) override {
        // Stored before Update, so that code run by Update already sees the new value.
        // GetEventParamValue may itself read the previous lastValue, which is how counting kinds
        // add up.
        lastValue = GetEventParamValue(e);
        this->Update();
        if (!this->IsCompleted() && IsParamValueMatchTarget(lastValue, TargetValue())) this->Complete();
    }

    // Not virtual: it hides the base version, which therefore has to be called explicitly.
    void WriteMembers(nlohmann::json& json) const {
        InGameEventHandlerTask<T, Kind>::WriteMembers(json);
        json["lastValue"] = lastValue;
    }
    void ReadMembers(const nlohmann::json& json) {
        InGameEventHandlerTask<T, Kind>::ReadMembers(json);
        TaskJson::Read(json, "lastValue", lastValue);
    }

public:
    TValue lastValue{};
};

}  // namespace Game::Services::GameTasks::Tasks
