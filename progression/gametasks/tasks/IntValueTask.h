/*
 * Specialises the value task for whole numbers that grow towards a target supplied by Kind.
 * Derived classes compute the next value, usually through the clamping helpers, and the inherited
 * handler stores it and checks it against the target.
 */
#pragma once
// A value task whose value counts up to the kind's TargetCount: "value/target", completed at the target.
#include <string>

#include <fmt/format.h>

#include "progression/gametasks/tasks/InGameEventParamValueTask.h"

namespace Game::Services::GameTasks::Tasks {

template <class T, class Kind>
class IntValueTask : public InGameEventParamValueTask<int, T, Kind> {
public:
    int TargetValue() const override { return this->TargetCount(); }
    std::string ProgressText() const override {
        return fmt::format("{}/{}", this->lastValue, this->TargetCount());
    }
    // A target of 0 or less gives 0 instead of a division by zero; 2 of 4 gives 0.5.
    float Progress() const override {
        const int target = this->TargetCount();
        return target > 0 ? static_cast<float>(this->lastValue) / static_cast<float>(target) : 0.0f;
    }

protected:
    bool IsParamValueMatchTarget(const int& paramValue, const int& targetValue) const override {
        return paramValue >= targetValue;
    }
    // One more, kept within [0, target].
    int CountedOne() const { return Clamped(static_cast<long long>(this->lastValue) + 1); }
    // Takes 64 bits so that callers can add before the limit applies. With a target of 3, 4
    // becomes 3 and -2 becomes 0; a negative target counts as 0.
    int Clamped(long long value) const {
        const long long target = this->TargetCount() > 0 ? this->TargetCount() : 0;
        return static_cast<int>(value < 0 ? 0 : value > target ? target : value);
    }
};

}  // namespace Game::Services::GameTasks::Tasks
