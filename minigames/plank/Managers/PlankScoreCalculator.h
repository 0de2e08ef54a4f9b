#pragma once
// Judges a released strap by how far its far end falls from the next roof's centre.
#include <cstdint>
#include <memory>
#include <utility>

#include "ui/components/disappearingbubble/BubbleText.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Plank::Managers {

class BuildingsSpawner;
class PlankProgressManager;

class PlankScoreCalculator {
public:
    using BubbleText = UI::Components::DisappearingBubble::BubbleText;
    static constexpr float OFFSET_4_POINTS_BONUS = 0.35f;
    static constexpr float OFFSET_3_POINTS_BONUS = 1.05f;
    static constexpr float OFFSET_2_POINTS_BONUS = 1.75f;
    static constexpr float POSITION_OFFSET_PLANK = 1.8f;

    void Inject(engine::Injector& in);

    // Points (−1 for a miss) and the praise.
    std::pair<std::int32_t, BubbleText> GetScore(float distance, float strapSize) const;

private:
    std::shared_ptr<BuildingsSpawner> _buildingsSpawner;
    std::shared_ptr<PlankProgressManager> _progressManager;
};

}  // namespace Game::MiniGames::Plank::Managers
