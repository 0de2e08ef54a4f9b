#pragma once
// Picks each gap's width from the band that applies to the buildings crossed so far, and turns the path:
// −z, +x, −z, ...
#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/plank/PlankRecords.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Plank::Managers {

class PlankProgressManager;

class PlankSpawnLevelManager {
public:
    // The foot lies 1.8 from the centre and the shortest strap played is over 3: below 5 nothing can land.
    static constexpr std::int32_t MIN_DISTANCE = 5;
    static constexpr std::int32_t EMPTY_LIST_DISTANCE = 10;

    void Inject(engine::Injector& in);

    std::int32_t GetDistance();
    void ChangeRotation() { _isCurrentLevelIsLeftDirection = !_isCurrentLevelIsLeftDirection; }
    bool IsCurrentLevelIsLeftDirection() const { return _isCurrentLevelIsLeftDirection; }

private:
    std::vector<PlankLevelDistance> _levelDistance;
    std::shared_ptr<PlankProgressManager> _progressManager;
    bool _isCurrentLevelIsLeftDirection = false;
};

}  // namespace Game::MiniGames::Plank::Managers
