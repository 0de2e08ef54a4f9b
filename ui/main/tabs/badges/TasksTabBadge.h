#pragma once
// Lights on the tasks tab while a finished task waits for its reward. It polls its tab every frame.
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "ui/main/tabs/badges/BaseTabBadge.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::GameTasks {
class IGameTasksService;
}

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class TasksTabBadge final : public BaseTabBadge {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateNotificationStatus() override;

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    bool _prevTabState = false;
    engine::SignalSubscription _subscriptions[4];
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
