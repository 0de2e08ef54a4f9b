#pragma once
// The saved form of the reward queue: one package whose item is the live queue itself, so that every
// write holds what is queued at that moment. An absent item means no run has saved a queue yet.
#include <deque>
#include <memory>
#include <string_view>

#include "contracts/sdk/config/data/LevelRewardConfig.h"
#include "foundation/saving/SaveJson.h"

namespace Game::Services::LevelsRewards {

using QueuedRewardConfigs = std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>;
using QueuedRewardConfigsItem = std::shared_ptr<QueuedRewardConfigs>;

}  // namespace Game::Services::LevelsRewards

template <>
struct Services::Saving::SaveTypeName<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> {
    static constexpr std::string_view value = SaveTypeTags::LevelRewardConfig;
};
