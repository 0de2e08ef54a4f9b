/*
 * Adds the reward's energy to the value in the key-value store and caps the result, with no garden
 * service in between.
 */
#include "progression/levelrewards/appliers/GardenApplier.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/data/KeyValueStore.h"

namespace Game::Progression::LevelRewards::Appliers {

void GardenApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_store);
}

engine::Task<> GardenApplier::Apply() {
    const std::int32_t amount = levelReward->amount;
    if (amount < 0)
        throw std::invalid_argument("A garden reward of " + std::to_string(amount) + " energy is refused");
    // In 64 bits: the stored value plus a large amount would overflow before the cap.
    const std::int64_t energy = std::int64_t{_store->GetInt(USER_ENERGY, USER_ENERGY_PER_DAY)} + amount;
    // With 18 stored, a reward of 5 makes 23 and 20 is written. With nothing stored the sum starts
    // from 20, so 20 is written.
    _store->SetInt(USER_ENERGY,
                   static_cast<std::int32_t>(std::min<std::int64_t>(energy, USER_ENERGY_PER_DAY)));
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
