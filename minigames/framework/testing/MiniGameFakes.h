/*
 * Stands in for five services with plain objects whose public fields are both the script and the
 * record. A test sets the answers before the code under test runs and reads the lists, sets and
 * flags afterwards. Calls are kept in the order they arrive, and nothing here resets them, so a
 * fake shared by several runs holds the calls of all of them.
 */
#pragma once
// Scripted services for the mini-game framework's tests: adverts answered by the test, coins that record
// their flights, the tutorial steps done so far and the task pop-ups' pause flag.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Vector2.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "engine/signals/SignalBus.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "ui/notifications/IGameTasksNotificationsPresenter.h"

namespace Game::MiniGames::Testing {

// Interstitials answer at once (shown); rewarded videos answer `rewardedResult` at once, or wait for
// Finish while `holdRewarded`.
class ScriptedAdverts final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    // The placement is recorded before the answer, so a held advert already shows in the list. A
    // second held call replaces the source in pending, and Finish then reaches the newest call
    // only.
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        rewarded.push_back(placement);
        if (!holdRewarded) co_return rewardedResult;
        pending.emplace();
        const engine::SharedTask<bool> answer = pending->GetTask();
        co_return co_await answer;
    }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(std::move(placement));
        co_return true;
    }
    // Does nothing until a rewarded video has been held. The source stays in pending after it is
    // answered.
    void Finish(bool result) {
        if (pending) pending->TrySetResult(result);
    }
    std::vector<std::string> rewarded;
    std::vector<std::string> interstitials;
    bool rewardedResult = true;
    bool holdRewarded = false;
    std::optional<engine::CompletionSource<bool>> pending;
};

class RecordingCoins final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return balance; }
    void Bootstrap() override {}
    void Add(int value) override {
        balance += value;
        plain.push_back(value);
    }
    // With a bus, the coins fly to the header as the real service sends them.
    void AddAnimated(int value, engine::Vector2 from) override {
        // The balance moves before the signal goes out, so a subscriber that reads Balance sees
        // the new total: 10 coins and a flight of 5 read as 15.
        balance += value;
        flights.push_back(value);
        origins.push_back(from);
        if (bus) bus->Fire(Game::Services::Currency::CurrencyAddSignal{value, true, from});
    }
    // Spending is refused whatever the balance, which stays as it was. The overload below also
    // writes 0 to delta, so the caller has a defined value to read.
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int& delta, const std::string&) override {
        delta = 0;
        return false;
    }
    int balance = 0;
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<int> flights;
    std::vector<engine::Vector2> origins;
    std::vector<int> plain;
};

class StepsTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override { return completed.contains(step); }
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return gameFlowCompleted; }
    std::set<::Services::Tutorial::TutorialStep> completed;
    // Kept apart from the completed set: adding steps there does not change this answer.
    bool gameFlowCompleted = true;
};

class RecordingExperience final : public Game::Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 100; }
    int Level() const override { return 1; }
    void Bootstrap() override {}
    // Only records the amount. Level and both XP values stay fixed, so no amount leads to a
    // level-up.
    void AddExperience(float xp) override { added.push_back(xp); }
    std::vector<float> added;
};

class PauseFlagPresenter final : public Game::Services::GameTasks::IGameTasksNotificationsPresenter {
public:
    void PauseNotifications() override { paused = true; }
    void ResumeNotifications() override { paused = false; }
    // A flag and not a counter: two pauses followed by one resume leave it false.
    bool paused = false;
};

}  // namespace Game::MiniGames::Testing
