/*
 * Holds the building count and the latest landing's points and praise, while the running score
 * stays in the mini-game progress manager and is read from there on demand.
 */
#pragma once
// Counts the buildings crossed, forwards each landing's points to the run's score and reports the crossing.
#include <cstdint>
#include <memory>

#include "ui/components/disappearingbubble/BubbleText.h"

namespace engine {
class Injector;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace Game::MiniGames::Plank::Managers {

class PlankCompanionManager;

class PlankProgressManager {
public:
    using BubbleText = UI::Components::DisappearingBubble::BubbleText;

    void Inject(engine::Injector& in);

    void AddScore(std::int32_t deltascore, BubbleText bubbleText);

    // Rises by one per AddScore call with positive points, whatever their size: a landing worth 12
    // still adds 1.
    std::int32_t BuildingCounter() const { return _buildingCounter; }
    std::int32_t Score() const;
    std::int32_t LastDelta() const { return _lastDelta; }
    BubbleText GetBubbleText() const { return _lastBubbleText; }
    std::int32_t ScoreMultiplier() const;
    bool IsMaxMultiplier() const;

private:
    std::int32_t _buildingCounter = 0;
    std::int32_t _lastDelta = 0;
    // Reads as Cool until the first scored landing replaces it.
    BubbleText _lastBubbleText = BubbleText::Cool;
    std::shared_ptr<PlankCompanionManager> _companionManager;
    // Resolved with TryResolve, so it may be null; AddScore tests it before sending the event.
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::MiniGames::IMiniGameProgressManager> _miniGameProgressManager;
};

}  // namespace Game::MiniGames::Plank::Managers
