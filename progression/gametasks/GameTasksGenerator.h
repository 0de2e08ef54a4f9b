#pragma once
// Makes the task sets and daily tasks. Until the customization screen and the first mini-games screen have
// been seen it hands out the fixed tutorial set; afterwards one task per difficulty, drawn from the pool,
// none of a class of the previous set, an easier difficulty standing in for one that has nothing left.
#include <memory>
#include <typeindex>
#include <vector>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "progression/gametasks/configs/GameTaskConfig.h"
#include "progression/gametasks/configs/GameTaskConfigsSet.h"

namespace Game::Services::GameTasks {

class GameTasksGenerator {
public:
    using Tasks = std::vector<std::shared_ptr<Game::GameTasks::GameTask>>;

    void Inject(engine::Injector& in);

    // Each task with its dependencies resolved and its targets set, not started. prevTasks may be null.
    Tasks GenerateTasksSet(const Tasks* prevTasks);
    // Its target is the size of the service's current set, so the set must be stored first.
    std::shared_ptr<Game::GameTasks::GameTask> GenerateDailyTask();

    bool IsTutorialCompleted() const;

private:
    Tasks GenerateTutorialTasksSet();
    std::shared_ptr<const GameTaskConfig> GetRandomTaskConfig(GameTaskDifficulty difficulty,
                                                              const std::vector<std::type_index>& excluded);

    std::vector<GameTaskDifficulty> _difficulties = {GameTaskDifficulty::Easy, GameTaskDifficulty::Medium,
                                                     GameTaskDifficulty::Hard};
    std::vector<std::shared_ptr<const GameTaskConfig>> _defaultTasksConfigs;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks
