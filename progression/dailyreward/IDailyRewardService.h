#pragma once

namespace Game::Services::DailyReward {

class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::DailyReward
