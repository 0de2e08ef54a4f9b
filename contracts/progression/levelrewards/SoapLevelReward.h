/*
 * Reads a soap kind from the config's text, by exact name or by number, through the matching
 * shared with the other enumeration rewards.
 */
#pragma once
#include "contracts/progression/levelrewards/LevelReward.h"
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::Progression::LevelRewards {

// One soap of this kind.
class SoapLevelReward final : public LevelReward {
public:
    // Blue is also the result of a missing or unknown text, after the error is logged.
    Configs::RemoteConfig::Data::Soaps::SoapType soapType =
        Configs::RemoteConfig::Data::Soaps::SoapType::Blue;

    RewardType type() const override { return RewardType::Soap; }
    void Fill(const LevelRewardConfig& data) override {
        FillEnum(
            data, soapType, [](auto kind) { return Configs::RemoteConfig::Data::Soaps::ToString(kind); },
            "soap");
    }
};

}  // namespace Game::Progression::LevelRewards
