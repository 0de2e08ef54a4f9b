#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "contracts/progression/dailyreward/IDailyRewardPresenter.h"

namespace Game::Services::DailyReward {

// Offers today's daily reward. There is none to offer yet, so presenting only reports it closed.
class DailyRewardPresenter final : public IDailyRewardPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
};

}  // namespace Game::Services::DailyReward
