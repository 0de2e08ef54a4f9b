#pragma once
#include <memory>

#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace engine {
class KeyValueStore;
}

namespace Game::Progression::LevelRewards::Appliers {

// Garden energy, written straight to the garden's stored value; never above a day's worth.
class GardenApplier final : public RewardApplier<GardenActionReward> {
public:
    static constexpr int USER_ENERGY_PER_DAY = 20;
    static constexpr const char* USER_ENERGY = "USER_ENERGY";

    // Throws std::invalid_argument for a negative amount, which would take energy away.
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<engine::KeyValueStore> _store;
};

}  // namespace Game::Progression::LevelRewards::Appliers
