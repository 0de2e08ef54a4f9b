#pragma once
#include <cstdint>

#include "contracts/foundation/utils/events/Event.h"

namespace Game::Services::MiniGames {

// A run's score and what it is worth.
class IMiniGameProgressManager {
public:
    virtual ~IMiniGameProgressManager() = default;

    virtual std::int32_t GetScore() const = 0;
    virtual std::int32_t GetCoins() const = 0;
    virtual std::int32_t GetExp() const = 0;
    // Adds to the score (saturating), raises OnScoreChange with the new score and returns it.
    virtual std::int32_t AddScore(std::int32_t score) = 0;
    // Raises OnScoreChange even when the score does not change.
    virtual void SetScore(std::int32_t score) = 0;
    virtual Utils::Events::Event<std::int32_t>& OnScoreChange() = 0;
};

}  // namespace Game::Services::MiniGames
