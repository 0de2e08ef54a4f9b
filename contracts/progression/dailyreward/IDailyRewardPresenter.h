#pragma once

namespace Game::Services::DailyReward {

// Header-only, so that the start-screens ordering, below this library, can drive the presenter.
class IDailyRewardPresenter {
public:
    virtual ~IDailyRewardPresenter() = default;
    // Shows today's reward, or fires DailyRewardClosedSignal when it was already taken.
    virtual void Present() = 0;
};

}  // namespace Game::Services::DailyReward
