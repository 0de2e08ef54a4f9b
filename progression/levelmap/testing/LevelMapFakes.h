/*
 * Stands in for the services the level map depends on, with state that tests can set and read
 * directly through public members. The experience and reward fakes answer at once from fixed or
 * test-set values. The presenter opener is the one with a sequence: Open pushes a screen and hands
 * out a pending task, and Finish pops the screen and completes that task.
 */
#pragma once
// The player's level as a test sets it, a level table of coins and a presenter that waits until told.
// Header-only, for the map's tests and benchmarks.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/CompletionSource.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "pet/experience/IExperienceService.h"

namespace Game::LevelMap::Testing {

class FakeExperience final : public Game::Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 10; }
    int Level() const override { return level; }
    void Bootstrap() override {}
    void AddExperience(float) override {}
    // Level() reads this on each call, so a test may change it at any time; adding experience does
    // not move it.
    int level = 1;
};

// A table of 25 levels of coins; counts the level-up queueing.
class FakeLevelTable final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    FakeLevelTable() {
        for (int i = 0; i < 25; ++i) {
            auto coins = std::make_shared<Game::Progression::LevelRewards::CoinsLevelReward>();
            // Each level gets one coins reward in its first list and nothing in its second.
            table.push_back({{coins}, {}});
        }
    }
    const std::vector<Game::Progression::LevelRewards::LevelRewards>& Rewards() const override { return table; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromLevelRewards() override { ++levelUpQueueings; }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards&) override {}

    std::vector<Game::Progression::LevelRewards::LevelRewards> table;
    // Stays empty unless a test fills it: the enqueue methods here only count or do nothing.
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    int levelUpQueueings = 0;
};

using PresenterStandIn = Navigation::Testing::TestScreen<Navigation::StackScreen, "UI.Testing.PresenterStandIn">;
using PlainScreen = Navigation::Testing::TestScreen<Navigation::StackScreen, "UI.Testing.PlainScreen">;

// Pushes a stand-in and holds the presentation until Finish, which pops it.
class FakePresenterOpener final : public Game::Services::Customization::IPresenterScreenOpener {
public:
    std::optional<engine::SharedTask<>> Open() override {
        ++opened;
        if (auto stack = screens.lock()) stack->Push<PresenterStandIn>();
        // Replaces the source of an earlier Open, so Finish completes only the latest
        // presentation.
        pending.emplace();
        return pending->GetTask();
    }
    void Finish() {
        if (auto stack = screens.lock()) stack->Pop();
        if (pending) pending->TrySetResult();
    }
    // Weak, so the fake does not keep the navigator alive; without one, Open and Finish still
    // handle the task and skip the screens.
    std::weak_ptr<Navigation::StackNavigator> screens;
    std::optional<engine::CompletionSource<>> pending;
    int opened = 0;
};

}  // namespace Game::LevelMap::Testing
