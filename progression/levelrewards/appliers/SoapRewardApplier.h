/*
 * Declares the applier that pays out a soap level reward through the washing service;
 * InjectServices has to fill that service in before Apply runs, because Apply uses it without a
 * null check.
 */
#pragma once
#include <memory>

#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Washing {
class IWashingService;
}

namespace Game::Progression::LevelRewards::Appliers {

// One soap of the reward's kind.
class SoapRewardApplier final : public RewardApplier<SoapLevelReward> {
public:
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
