#pragma once
// Tells the player that a task of the set was completed: a banner on the game-notifications queue once no
// modal, level-up or reward presenter is in front, or, for a completion while a mini-game ran, the tasks
// screen 1.5 s after the game has quit, opened once however many tasks it completed. Nothing is told
// before the energy context's tutorial step and the game-flow tutorial are done.
#include <memory>

#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/gametasks/RewardPresenterScreenCheck.h"
#include "ui/notifications/IGameTasksNotificationsPresenter.h"

namespace Game::Services::GameTasks {

namespace Descriptions {
class GameTasksDescriptionsSetConfig;
}

class GameTasksNotificationsPresenter final : public IGameTasksNotificationsPresenter {
public:
    static constexpr int kDeferredDelayMs = 1500;

    ~GameTasksNotificationsPresenter() override;
    void Inject(engine::Injector& in);

    void PauseNotifications() override { _isDeferred = true; }
    void ResumeNotifications() override { _isDeferred = false; }
    bool IsPaused() const { return _isDeferred; }

private:
    void HandleTaskCompleted(const Game::GameTasks::Signals::GameTaskCompletedSignal& signal);
    engine::Task<> Notify(Game::GameTasks::Signals::GameTaskCompletedSignal signal);
    bool IsBlocked() const;
    void ShowBanner(const Game::GameTasks::Signals::GameTaskCompletedSignal& signal);
    void OpenTasksScreen();

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _notificationsNavigator;
    std::shared_ptr<Descriptions::GameTasksDescriptionsSetConfig> _descriptions;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<RewardPresenterScreenCheck> _presenterScreenCheck;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _tasksScreen;
    // Shared with the waiting sequences, which may outlive the presenter.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isDeferred = false;
    bool _tasksScreenPending = false;
    bool _subscribed = false;
};

}  // namespace Game::Services::GameTasks
