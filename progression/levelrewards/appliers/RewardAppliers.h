#pragma once
#include <memory>

#include "contracts/progression/levelrewards/LevelReward.h"
#include "engine/di/Container.h"
#include "progression/levelrewards/appliers/IRewardApplier.h"

namespace Game::Progression::LevelRewards::Appliers {

// The applier of the reward's type, made through the container with the reward as its extra argument;
// none for a type outside the enumeration.
std::shared_ptr<IRewardApplier> CreateRewardApplier(engine::Container& container,
                                                    const std::shared_ptr<LevelReward>& reward);

}  // namespace Game::Progression::LevelRewards::Appliers
