#pragma once
// What a harvest earns: coins (30 in 100), a food (40) or one garden action (30). A garden action also
// reaches the running garden at once; every reward is then queued with the level rewards and shown and
// paid by the reward presenter on the root stack.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/sdk/config/data/LevelRewardConfig.h"

namespace engine {
class Random;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Customization {
class IPresenterScreenOpener;
}

namespace Game::MiniGames::Garden {

class GardenRewardManager {
public:
    static constexpr int CoinsWeight = 30;
    static constexpr int FoodWeight = 40;
    static constexpr int GardenActionWeight = 30;

    void Inject(engine::Injector& in);

    // Every draw from the run's shared source, so a seeded run repeats its harvests.
    static Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig GenerateLoot(engine::Random& source);
    Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig GenerateLoot();
    engine::Task<> GetReward();

    Utils::Events::InvokableEvent<int>& OnActionRewardEvent() { return _onActionRewardEvent; }

private:
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenterOpener;
    Utils::Events::InvokableEvent<int> _onActionRewardEvent;
};

}  // namespace Game::MiniGames::Garden
