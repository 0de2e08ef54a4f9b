#pragma once
// After the home scene is first shown in a run, and only once the game-flow tutorial is complete, shows
// the start screens one after another: the reward presenter, the daily reward, the offline experience.
// Each presenter reports its end (or that it had nothing to show) with its closed signal, which starts
// the next one.
#include <functional>
#include <memory>

#include "contracts/customization/presenter/IPresenterScreenPresenter.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/startscreens/IStartScreensOrderingService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/progression/dailyreward/IDailyRewardPresenter.h"
#include "contracts/progression/offline/IOfflineXPPresenter.h"
#include "engine/di/IDisposable.h"

namespace Services::StartScreens {

// Its handlers leave the bus when the project is disposed: a presenter closing while the world tears down
// afterwards still fires.
class StartScreensOrderingService final : public IStartScreensOrderingService, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);

    void Bootstrap() override;
    void Dispose() override;
    bool IsPresented() const { return isPresented; }

private:
    void StartPresenting();
    void HandlePresenterClose();
    void HandleDailyRewardClose();
    void HandleOfflineXPClose() {}

    // A presenter that throws is logged and counts as closed, so one broken screen hides no later one.
    static void PresentOrSkip(const char* presenter, const std::function<void()>& present,
                              const std::function<void()>& onClosed);

    std::shared_ptr<Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::DailyReward::IDailyRewardPresenter> _dailyRewardPresenter;
    std::shared_ptr<Game::Services::OfflineExperience::IOfflineXPPresenter> _offlineXPPresenter;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenPresenter> _presenterScreenPresenter;
    std::shared_ptr<engine::SignalBus> _signalBus;
    bool isPresented = false;
};

}  // namespace Services::StartScreens
