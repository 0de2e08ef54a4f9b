/*
 * Sorts a landing into bands by its absolute distance from the ideal end, tightest band first, so
 * the first match wins. Straps too short and too long by the same amount score alike, and the
 * multiplier is read once per call.
 */
#include "minigames/plank/Managers/PlankScoreCalculator.h"

#include <cmath>

#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankProgressManager.h"

namespace Game::MiniGames::Plank::Managers {

void PlankScoreCalculator::Inject(engine::Injector& in) {
    in.Resolve(_buildingsSpawner);
    in.Resolve(_progressManager);
}

std::pair<std::int32_t, PlankScoreCalculator::BubbleText> PlankScoreCalculator::GetScore(float distance,
                                                                                        float strapSize) const {
    const std::int32_t m = _progressManager->ScoreMultiplier();
    // Sums in double, so that an end exactly on a threshold counts as on it.
    const double offset = std::abs(static_cast<double>(distance) -
                                   (static_cast<double>(strapSize) + static_cast<double>(POSITION_OFFSET_PLANK)));
    auto within = [offset](float limit) { return offset <= static_cast<double>(limit) + 1e-5; };
    // For distance 10, a strap of 8 ends at 9.8, offset 0.2, and earns 4 × m; a strap of 7 is off
    // by 1.2 and earns 2 × m.
    if (within(OFFSET_4_POINTS_BONUS)) return {4 * m, BubbleText::Perfect};
    if (within(OFFSET_3_POINTS_BONUS)) return {3 * m, BubbleText::Cool};
    if (within(OFFSET_2_POINTS_BONUS)) return {2 * m, BubbleText::Okay};
    const auto* second = _buildingsSpawner->BuildingSecond();
    // Beyond the bonus bands the roof itself decides: one 5 deep accepts offsets up to 2.5. With
    // no second building this is a miss.
    if (second && within(second->SizeZ() * 0.5f)) return {m, BubbleText::Okay};
    return {-1, BubbleText::Okay};
}

}  // namespace Game::MiniGames::Plank::Managers
