/*
 * Passes the reward's points to the experience service, after turning away a negative amount.
 */
#include "progression/levelrewards/appliers/ExperienceRewardApplier.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "pet/experience/IExperienceService.h"

namespace Game::Progression::LevelRewards::Appliers {

void ExperienceRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_experienceService);
}

engine::Task<> ExperienceRewardApplier::Apply() {
    const std::int32_t experience = levelReward->experience;
    // Checked before the service is touched, so a refused reward changes nothing; the caller meets
    // the exception on awaiting the task.
    if (experience < 0)
        throw std::invalid_argument("An experience reward of " + std::to_string(experience) + " is refused");
    _experienceService->AddExperience(static_cast<float>(experience));
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
