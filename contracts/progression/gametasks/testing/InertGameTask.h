#pragma once
// A task of a given kind that does nothing of its own, for tests of the folders that only tell kinds
// apart and read their targets: InertGameTask<EatFoodMultipleTimesTask>.
#include <string>

#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace Game::GameTasks::Testing {

template <class Kind = GameTask>
class InertGameTask final : public Kind {
public:
    using GameTask::SetCompleted;

    std::string ProgressText() const override { return {}; }
    float Progress() const override { return 0; }
    void ResolveDeps(engine::Container&) override {}
    bool TryInitializeProperties() override { return true; }
    void Start() override {}
    void Dispose() override {}
};

}  // namespace Game::GameTasks::Testing
