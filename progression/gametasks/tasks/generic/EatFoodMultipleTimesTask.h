/*
 * Declares a task that advances only when the eaten food is the chosen one, leaving subscription,
 * clamping and completion to its bases.
 */
#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/EatFoodMultipleTimesTask.h"
#include "engine/core/Random.h"
#include "pet/events/FoodEatenEvent.h"
#include "progression/gametasks/tasks/IntValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the meals of one random food up to a random target in [minCount, maxCount].
class EatFoodMultipleTimesTask final
    : public IntValueTask<Game::InGameEvents::FoodEatenEvent, Game::GameTasks::EatFoodMultipleTimesTask> {
public:
    // Both bounds are inclusive, so the defaults give a target of 1, 2 or 3.
    int minCount = 1;
    int maxCount = 3;

    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const EatFoodMultipleTimesTask& task);
    friend void from_json(const nlohmann::json& json, EatFoodMultipleTimesTask& task);

protected:
    // Another food returns the old value, so the count stands still although the handler still
    // runs. With a target of 3, a matching meal moves 2 to 3 and completes the task.
    int GetEventParamValue(const Game::InGameEvents::FoodEatenEvent& e) override {
        return e.type == _targetFoodType ? CountedOne() : lastValue;
    }

private:
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
