#pragma once
#include <memory>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "foundation/utils/timer/Timer.h"

namespace Game::Services::Presents {

using PresentRewards = Game::Progression::LevelRewards::LevelRewards;

class IPresentService {
public:
    virtual ~IPresentService() = default;

    // Synchronous start, by the game bootstrap; the first present comes later.
    virtual void Bootstrap() = 0;
    // The rest reads as a service that never offers a present, for stand-ins that only start.
    // The present on offer; none while there is none.
    virtual std::shared_ptr<const PresentRewards> LevelRewards() const { return nullptr; }
    // The present's visibility countdown; none until the first present was offered.
    virtual std::shared_ptr<Utils::Timers::Timer> DisappearTimer() const { return nullptr; }
    // The player tapped the present: an advertisement, then the gift. A tap while one is being claimed,
    // or after the present has gone, does nothing.
    virtual engine::Task<> ClaimPresent() { co_return; }
};

}  // namespace Game::Services::Presents
