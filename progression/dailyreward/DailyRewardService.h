#pragma once
#include "progression/dailyreward/IDailyRewardService.h"

namespace Game::Services::DailyReward {

// No daily rewards are configured yet, so there is nothing to start.
class DailyRewardService final : public IDailyRewardService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::DailyReward
