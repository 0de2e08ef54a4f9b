#pragma once
// Shows the rewards screen for the daily reward's current set.
#include <memory>

#include "engine/di/Injector.h"
#include "progression/dailyreward/IDailyRewardService.h"

namespace Navigation {
class StackNavigator;
}

namespace Game::Services::DailyReward {

class RewardsScreenPresenter final {
public:
    void Inject(engine::Injector& in);
    // Nothing without a set.
    void Present();

private:
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
};

}  // namespace Game::Services::DailyReward
