/*
 * Ties the melting event to the counting base class, which learns the number to reach through
 * TargetEventsCount. That number is set by TryInitializeProperties or read from JSON, so one of
 * the two has to come first.
 */
#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/MeltMultipleSubstancesTask.h"
#include "engine/core/Random.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "progression/gametasks/tasks/InGameEventsCountTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the meltings up to a random target in [minCount, maxCount].
class MeltMultipleSubstancesTask final
    : public InGameEventsCountTask<Game::InGameEvents::SubstanceMeltedEvent,
                                   Game::GameTasks::MeltMultipleSubstancesTask> {
public:
    // Both ends can be drawn, so the defaults give a target of 3, 4 or 5. JSON may replace them.
    int minCount = 3;
    int maxCount = 5;

    int TargetEventsCount() const override { return _targetEventsCount; }
    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const MeltMultipleSubstancesTask& task);
    friend void from_json(const nlohmann::json& json, MeltMultipleSubstancesTask& task);

private:
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
