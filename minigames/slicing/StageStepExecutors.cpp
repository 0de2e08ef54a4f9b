/*
 * Carries out the two kinds of stage step: throwing an item and waiting. A throw picks an id,
 * avoiding those already used, and finishes without suspending; a delay counts down frame by
 * frame. Failed throws are logged and the step still completes, so one bad entry does not stop the
 * stage.
 */
#include <exception>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/DelayStageStepExecutor.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/StuffItemsConfig.h"
#include "minigames/slicing/ThrowStageStepExecutor.h"

namespace Game::MiniGames::ZuvurOvezu {

std::optional<std::string> ThrowStageStepExecutor::PickItemId(const ThrowStepData& data) {
    std::string choice = data.itemId;
    if (choice.empty()) {
        const std::vector<StuffItemType> allowed =
            data.itemsTypes.empty() ? std::vector{StuffItemType::Common} : data.itemsTypes;
        std::vector<std::string> candidates;
        for (const auto& item : _itemsData->Items())
            for (StuffItemType type : allowed)
                if (item.type == type) {
                    candidates.push_back(item.id);
                    // Stops at the first match, so a type listed twice does not make its items
                    // more likely.
                    break;
                }
        if (candidates.empty()) return std::nullopt;
        std::vector<std::string> fresh;
        for (const auto& id : candidates)
            if (!_usedItemsIds.contains(id)) fresh.push_back(id);
        if (fresh.empty()) {
            // Once every candidate has been used, the whole set is cleared, including ids of other
            // types, and all candidates are available again.
            _usedItemsIds.clear();
            fresh = candidates;
        }
        choice = fresh[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(fresh.size())))];
    }
    // Ids named by the step count as used too, so later random picks avoid them.
    _usedItemsIds.insert(choice);
    return choice;
}

engine::Task<> ThrowStageStepExecutor::Execute(StageStepData stepData) {
    const ThrowStepData& data = stepData.throwStepData;
    const auto id = PickItemId(data);
    if (!id) {
        engine::Log::Error("slicing: no item template has a type the throw allows; the throw is skipped");
        co_return;
    }
    try {
        _spawningManager->Spawn(*id, data.spawnPoint, data.targetPoint, data.depth);
    } catch (const std::exception& e) {
        engine::Log::Error("slicing: the throw of \"{}\" failed: {}", *id, e.what());
    }
    co_return;
}

engine::Task<> DelayStageStepExecutor::Execute(StageStepData stepData) {
    // Delays shrink as stages are completed: after 40 stages the divisor is 40 * 0.025 + 1 = 2, so
    // a delay of 2 becomes 1. A delay of zero or less skips the loop.
    _timeLeft = stepData.delayStepData.delay / (static_cast<float>(_completedStagesCount) * 0.025f + 1);
    while (_timeLeft > 0) {
        co_await engine::NextFrame();
        // Frames keep passing during a pause but take nothing off the delay. At time scale 0.1 the
        // countdown runs at a tenth of its speed, in step with slow motion.
        if (!isPaused) _timeLeft -= engine::Time::DeltaTime() * _timeScaleManager->TimeScale();
    }
}

}  // namespace Game::MiniGames::ZuvurOvezu
