#pragma once
// The task cards of the current set, the daily task panel and the countdown to the next reset. A new set
// replaces the cards 1.1 s after it was assigned, one card every 100 ms; progress refills them at once.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace engine {
class SignalBus;
}
namespace Game::GameTasks {
class GameTask;
}
namespace Game::GameTasks::Signals {
struct NewGameTasksAssignedSignal;
}
namespace Game::Services::GameTasks {
class IGameTasksService;
}
namespace UI::Kit::Values {
class TimerDisplayer;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

class DailyGameTaskView;
class GameTaskView;

class TasksView final : public engine::Component {
public:
    static constexpr int NEW_SET_DELAY_MS = 1100;
    static constexpr int CARD_STEP_MS = 100;
    static constexpr const char* TIMER_FORMAT = "{0:00}:{1:00}:{2:00}";

    // The timer's parent holds the whole countdown; the notice shows while the set is empty.
    void SetParts(std::vector<GameTaskView*> cards, DailyGameTaskView* daily, Kit::Values::TimerDisplayer* timer,
                  engine::GameObject* emptyNotice = nullptr);
    const std::vector<engine::Ref<GameTaskView>>& Cards() const { return _gameTaskViews; }
    DailyGameTaskView* DailyView() const { return _dailyGameTaskView.Get(); }

    void UpdateViews(bool animated);

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> UpdateViewsRoutine(bool animated);
    engine::Task<> ShowNewSet();
    void Refill() { UpdateViews(false); }
    void HandleNewSet(const Game::GameTasks::Signals::NewGameTasksAssignedSignal& signal);

    std::vector<engine::Ref<GameTaskView>> _gameTaskViews;
    engine::Ref<DailyGameTaskView> _dailyGameTaskView;
    engine::Ref<Kit::Values::TimerDisplayer> _resetTimerDisplayer;
    engine::Ref<engine::GameObject> _emptyNotice;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> _assignedDailyTasks;
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
