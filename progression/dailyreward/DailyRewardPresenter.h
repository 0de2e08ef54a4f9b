#pragma once
// Offers today's daily reward once per run: pushes the daily reward screen for the current set, or
// reports the step closed at once when the day is taken, there is no set, or it was offered already.
// The very first run shows the pet first: with the guided first run skipped, the start screens would
// otherwise greet a new player with a reward screen before the pet. Day 1 waits for the next run.
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "contracts/progression/dailyreward/IDailyRewardPresenter.h"
#include "progression/dailyreward/IDailyRewardService.h"

namespace Navigation {
class StackNavigator;
}
namespace Services::AppSession {
class IAppSessionService;
}

namespace Game::Services::DailyReward {

class DailyRewardPresenter final : public IDailyRewardPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    void ReportClosed();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSession;
    bool _presented = false;
};

}  // namespace Game::Services::DailyReward
