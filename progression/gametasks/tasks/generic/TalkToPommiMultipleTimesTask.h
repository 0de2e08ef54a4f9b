/*
 * Connects the completed recording event to the counting base class and gives it the target
 * through TargetEventsCount. The target is drawn in TryInitializeProperties or restored from JSON,
 * and the range stays with it.
 */
#pragma once
#include <memory>

#include "contracts/progression/gametasks/tasks/TalkToPommiMultipleTimesTask.h"
#include "engine/core/Random.h"
#include "engine/platform/IPermissions.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "progression/gametasks/tasks/InGameEventsCountTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the repeated recordings up to a random target in [minCount, maxCount]; offered only while the
// microphone may be used.
class TalkToPommiMultipleTimesTask final
    : public InGameEventsCountTask<Game::InGameEvents::RecNSpeechCompletedEvent,
                                   Game::GameTasks::TalkToPommiMultipleTimesTask> {
public:
    // With these defaults the target is 1, 2 or 3, as both ends can be drawn.
    int minCount = 1;
    int maxCount = 3;

    int TargetEventsCount() const override { return _targetCount; }
    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const TalkToPommiMultipleTimesTask& task);
    friend void from_json(const nlohmann::json& json, TalkToPommiMultipleTimesTask& task);

private:
    std::shared_ptr<engine::Random> _random;
    // Null when the container has no permissions service, which TryInitializeProperties takes to
    // mean that the microphone is available.
    std::shared_ptr<engine::IPermissions> _permissions;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
