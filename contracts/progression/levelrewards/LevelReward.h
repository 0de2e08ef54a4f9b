#pragma once
// A reward a caller hands over ready-made (not from the level table), as the queue's configuration form.
#include "contracts/sdk/config/data/LevelRewardConfig.h"

namespace Game::Progression::LevelRewards {

class LevelReward {
public:
    virtual ~LevelReward() = default;
    virtual Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig ToRewardConfig() const = 0;
};

}  // namespace Game::Progression::LevelRewards
