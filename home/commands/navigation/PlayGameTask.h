#pragma once
// Takes the player to where a game task can be done: back to the main screen, then the games tab, a need
// context or the customization tab by the task's class. The task is Create's extra argument, as a
// std::shared_ptr<GameTask>. Completes once the navigation has started.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "contracts/home/contexts/ContextType.h"
#include "pet/needs/AbstractProperty.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::Commands::Navigation {

class PlayGameTask final : public Utils::Commands::Command {
public:
    using ContextType = Game::Contexts::ContextController::ContextType;

    void Inject(engine::Injector& in);
    engine::Task<> Execute() override;

    // The pet tab on that context over the main screen; elsewhere a request to the home scene.
    void SwitchContext(ContextType type, std::function<void(engine::Container&)> callback = {});
    // The context where the need is cared for; Mood for none or a need without one.
    static ContextType GetContextByProperty(const std::shared_ptr<Game::Properties::AbstractProperty>& property);

private:
    enum class Destination { None, Games, Satiety, Mood, Hygiene, TargetProperty, Customization };
    static Destination DestinationOf(const Game::GameTasks::GameTask& task);

    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<Game::GameTasks::GameTask> _task;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Navigation::StackNavigator> _navigator;
};

}  // namespace Game::Commands::Navigation
