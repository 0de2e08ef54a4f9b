/*
 * Lets the stats service own and start different trackers through one polymorphic base.
 */
#pragma once

namespace engine {
class Container;
}

namespace Game::Services::GameStats {

class IGameStatsTracker {
public:
    virtual ~IGameStatsTracker() = default;
    virtual void StartTracking(engine::Container& container) = 0;
};

}  // namespace Game::Services::GameStats
