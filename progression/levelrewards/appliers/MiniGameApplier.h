#pragma once
#include <memory>

#include "contracts/progression/levelrewards/MiniGameReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace engine {
class SignalBus;
}

namespace Game::Progression::LevelRewards::Appliers {

// Tells the mini-games service to open the reward's game; a reward without a game still says so.
class MiniGameApplier final : public RewardApplier<MiniGameReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<engine::SignalBus> _signalBus;
};

}  // namespace Game::Progression::LevelRewards::Appliers
