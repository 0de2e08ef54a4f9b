#pragma once
#include <memory>

#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "progression/levelrewards/appliers/RewardApplier.h"

namespace Game::Services::Experience {
class IExperienceService;
}

namespace Game::Progression::LevelRewards::Appliers {

// Experience points, which may lift the player a level or more.
class ExperienceRewardApplier final : public RewardApplier<ExperienceLevelReward> {
public:
    // Throws std::invalid_argument for a negative amount, which would run the levels backwards.
    engine::Task<> Apply() override;

private:
    void InjectServices(engine::Injector& in) override;

    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
};

}  // namespace Game::Progression::LevelRewards::Appliers
