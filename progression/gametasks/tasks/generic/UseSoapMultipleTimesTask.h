#pragma once
#include <memory>
#include <vector>

#include "contracts/progression/gametasks/tasks/UseSoapMultipleTimesTask.h"
#include "engine/core/Random.h"
#include "pet/events/SoapUsedEvent.h"
#include "progression/gametasks/tasks/IntValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the soapings with one of accessibleSoapTypes up to a random target in [minCount, maxCount].
class UseSoapMultipleTimesTask final
    : public IntValueTask<Game::InGameEvents::SoapUsedEvent, Game::GameTasks::UseSoapMultipleTimesTask> {
public:
    using SoapType = Configs::RemoteConfig::Data::Soaps::SoapType;

    int minCount = 3;
    int maxCount = 5;
    std::vector<SoapType> accessibleSoapTypes = {SoapType::Blue, SoapType::Orange, SoapType::Cyan};

    void ResolveDeps(engine::Container& container) override;
    // Declines when there is no soap to choose from.
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const UseSoapMultipleTimesTask& task);
    friend void from_json(const nlohmann::json& json, UseSoapMultipleTimesTask& task);

protected:
    int GetEventParamValue(const Game::InGameEvents::SoapUsedEvent& e) override {
        return e.type == _targetSoapType ? CountedOne() : lastValue;
    }

private:
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
