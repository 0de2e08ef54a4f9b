#pragma once
#include <cstdint>
#include <memory>

#include "contracts/progression/gametasks/tasks/EarnCoinsTask.h"
#include "engine/core/Random.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "progression/gametasks/tasks/IntValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Counts the coins added until the target, a random multiple of discretizationValue in [minCount, maxCount].
class EarnCoinsTask final
    : public IntValueTask<Game::InGameEvents::CurrencyAddedEvent, Game::GameTasks::EarnCoinsTask> {
public:
    int minCount = 100;
    int maxCount = 500;
    int discretizationValue = 50;

    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const EarnCoinsTask& task);
    friend void from_json(const nlohmann::json& json, EarnCoinsTask& task);

protected:
    // Summed in 64 bits, so a huge gain cannot wrap below the target.
    int GetEventParamValue(const Game::InGameEvents::CurrencyAddedEvent& e) override {
        return Clamped(static_cast<long long>(lastValue) + static_cast<std::int64_t>(e.amount));
    }

private:
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
