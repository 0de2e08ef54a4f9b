/*
 * Draws sets of tasks from the configured pool, or hands out a fixed set while the tutorial is
 * unfinished. GenerateTasksSet collects the classes to avoid, then asks GetRandomTaskConfig for a
 * config per difficulty until a task accepts its initialization or nothing is left. Inject must
 * run first, since it supplies the container that tasks resolve their dependencies from, the pool
 * and the random source.
 */
#include "progression/gametasks/GameTasksGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "progression/gametasks/tasks/TaskRandom.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"
#include "progression/gametasks/tasks/special/DefaultDailyGameTask.h"
#include "progression/gametasks/tasks/special/tutorial/DressUpTutorialItemTask.h"
#include "progression/gametasks/tasks/special/tutorial/PlayTutorialMiniGameTask.h"

namespace Game::Services::GameTasks {

namespace Impl = ::Game::Services::GameTasks::Tasks::Implementations;
using RandomDraws = ::Game::Services::GameTasks::Tasks::TaskRandom;
using ::Services::Tutorial::TutorialStep;

void GameTasksGenerator::Inject(engine::Injector& in) {
    engine::Container& container = in.GetContainer();
    // Held weakly, so the generator does not keep the container alive; each use has to lock it and
    // cope with it being gone.
    _container = container.weak_from_this();
    in.TryResolve(_tutorialService);
    // Without a configs set the pool stays empty, and a set generated after the tutorial is empty
    // too.
    if (auto set = container.TryResolve<GameTaskConfigsSet>()) _defaultTasksConfigs = set->configs;
    _random = RandomDraws::From(container);
}

bool GameTasksGenerator::IsTutorialCompleted() const {
    // Without a tutorial service there is nothing to teach.
    if (!_tutorialService) return true;
    return _tutorialService->IsStepCompleted(TutorialStep::CustomizationScreen) &&
           _tutorialService->IsStepCompleted(TutorialStep::MiniGameScreenOpening);
}

GameTasksGenerator::Tasks GameTasksGenerator::GenerateTasksSet(const Tasks* prevTasks) {
    if (!IsTutorialCompleted()) return GenerateTutorialTasksSet();
    auto container = _container.lock();
    if (!container) return {};
    // Classes are compared by dynamic type, so the previous set bars a kind of task, not just
    // those objects.
    std::vector<std::type_index> excluded;
    if (prevTasks)
        for (const auto& task : *prevTasks)
            if (task) excluded.emplace_back(typeid(*task));

    Tasks result;
    for (const GameTaskDifficulty difficulty : _difficulties) {
        // Each pass that finds a config adds one class to the excluded list, so the loop ends even
        // if every task declines. The list may hold classes from outside the pool, and they count
        // towards this limit too.
        while (excluded.size() < _defaultTasksConfigs.size()) {
            const auto config = GetRandomTaskConfig(difficulty, excluded);
            if (!config) break;
            auto task = config->GetTaskInstance();
            // Recorded before initialization is tried, so a class that declines is not drawn again
            // for this or a later difficulty.
            excluded.push_back(config->TaskType());
            if (!task) continue;
            task->ResolveDeps(*container);
            if (task->TryInitializeProperties()) {
                result.push_back(std::move(task));
                break;
            }
        }
    }
    return result;
}

std::shared_ptr<const GameTaskConfig> GameTasksGenerator::GetRandomTaskConfig(
    GameTaskDifficulty difficulty, const std::vector<std::type_index>& excluded) {
    // Starts at the requested difficulty and steps down: Hard with no candidates tries Medium,
    // then Easy, and gives null if that is empty as well. It never moves up to a harder one.
    auto at = std::find(_difficulties.begin(), _difficulties.end(), difficulty);
    while (at != _difficulties.end()) {
        std::vector<std::shared_ptr<const GameTaskConfig>> candidates;
        for (const auto& config : _defaultTasksConfigs)
            if (config && config->Difficulty() == *at &&
                std::find(excluded.begin(), excluded.end(), config->TaskType()) == excluded.end())
                candidates.push_back(config);
        if (!candidates.empty())
            return candidates[static_cast<std::size_t>(RandomDraws::Index(_random, candidates.size()))];
        if (at == _difficulties.begin()) return nullptr;
        --at;
    }
    return nullptr;
}

GameTasksGenerator::Tasks GameTasksGenerator::GenerateTutorialTasksSet() {
    auto container = _container.lock();
    if (!container) return {};
    auto fill = std::make_shared<Impl::Generic::FillPropertyToLevelTask>();
    fill->usePreferredValues = true;
    fill->preferredTargetValue = 95;
    fill->preferredTargetProperty = "SatietyProperty";
    Tasks tasks = {std::make_shared<Impl::Special::Tutorial::DressUpTutorialItemTask>(),
                   std::make_shared<Impl::Special::Tutorial::PlayTutorialMiniGameTask>(), fill};
    // The result of the initialization is not looked at here, so the tutorial set keeps its three
    // tasks in this order.
    for (const auto& task : tasks) {
        task->ResolveDeps(*container);
        task->TryInitializeProperties();
    }
    return tasks;
}

std::shared_ptr<Game::GameTasks::GameTask> GameTasksGenerator::GenerateDailyTask() {
    auto task = std::make_shared<Impl::Special::DefaultDailyGameTask>();
    if (auto container = _container.lock()) task->ResolveDeps(*container);
    task->TryInitializeProperties();
    return task;
}

}  // namespace Game::Services::GameTasks
