/*
 * StartBed wires a test: it declares the signals, binds the scripted services into the project
 * container, adds the screen templates, starts the modal bed and then looks up the navigator and
 * the signal bus. The services are plain public state, bound as the same objects the bed's fields
 * point to, so a test sets a value or reads a recorded call directly and a later read through the
 * interface returns it. They fire no signals themselves; a test that changes the experience sends
 * the matching signal on the bus. Views built outside a screen go under Canvas and stay off until
 * Wake.
 */
#pragma once
// The level and task screens on the game's root navigators, drawn offscreen on a phone-sized screen, with
// scripted experience, tutorial, tasks, level table and presenter.
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/experience/XPGainedSignal.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelup/PresenterReplacement.h"
#include "ui/kit/layout/UILocker.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace Game::Progression::Testing {

namespace Rewards = Game::Progression::LevelRewards;
using Navigation::StackNavigator;

// Coins, Food and Item each fill one field of a concrete reward and return it as the base type, so
// a test can mix kinds in one list.
inline std::shared_ptr<Rewards::LevelReward> Coins(int amount) {
    auto r = std::make_shared<Rewards::CoinsLevelReward>();
    r->amount = amount;
    return r;
}
inline std::shared_ptr<Rewards::LevelReward> Food(Configs::RemoteConfig::Data::Foods::FoodType type) {
    auto r = std::make_shared<Rewards::FoodLevelReward>();
    r->foodType = type;
    return r;
}
inline std::shared_ptr<Rewards::LevelReward> Item(std::string id) {
    auto r = std::make_shared<Rewards::CustomizationLevelReward>();
    r->itemId = std::move(id);
    return r;
}

// Experience that moves only when the test assigns the fields; level, current and target are not
// kept consistent with one another here.
class SteppedExperience final : public Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return current; }
    float TargetXP() const override { return target; }
    int Level() const override { return level; }
    void Bootstrap() override {}
    // Only records the amount. With current at 0, adding 150 leaves current at 0, level at 1 and
    // puts 150 in added, so a test checks what was granted without a level-up following from it.
    void AddExperience(float xp) override { added.push_back(xp); }
    float current = 0;
    float target = 100;
    int level = 1;
    std::vector<float> added;
};

class SteppedOfflineExperience final : public Services::Experience::IOfflineExperienceService {
public:
    float OfflineXP() const override { return offline; }
    void Bootstrap() override {}
    float offline = 0;
};

// Tutorial progress held in a set, so completing a step twice changes nothing. TimeSkip starts out
// completed; erase it from completed to test the state before that step.
class ScriptedTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override { return completed.contains(step); }
    // Stores the step without firing TutorialStepCompleted; a test that needs the signal fires it
    // on the bus.
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return gameFlowCompleted; }
    // Independent of the completed set: finishing steps never changes this answer.
    bool gameFlowCompleted = true;
    std::set<::Services::Tutorial::TutorialStep> completed{::Services::Tutorial::TutorialStep::TimeSkip};
};

// A task with a fixed count. With count 3 and target 5 it shows "3/5", reports 0.6 and is not
// completed.
class CountedTask final : public Game::GameTasks::GameTask {
public:
    // Completion is decided once, here. Changing count or target later alters the text and the
    // progress but not the completed flag, so call SetCompleted as well or build a new task.
    CountedTask(int count, int target) : count(count), target(target) { SetCompleted(count >= target); }
    std::string ProgressText() const override { return std::to_string(count) + "/" + std::to_string(target); }
    // Both values are cast first because integer division would turn 3/5 into 0. The result is not
    // clamped, so 7 of 5 gives 1.4, and target must not be zero.
    float Progress() const override { return static_cast<float>(count) / static_cast<float>(target); }
    void ResolveDeps(engine::Container&) override {}
    bool TryInitializeProperties() override { return true; }
    void Start() override {}
    void Dispose() override {}
    int count;
    int target;
};

// A set of tasks whose claims pay at once, or wait for the test to finish the presentation.
class ScriptedTasks final : public Services::GameTasks::IGameTasksService {
public:
    using Task = std::shared_ptr<Game::GameTasks::GameTask>;
    void Bootstrap() override {}
    bool IsInitialized() const override { return initialized; }
    const std::vector<Task>& Tasks() const override { return tasks; }
    // Tasks are matched by address, not by content, so two tasks with equal counts stay distinct.
    // A task outside the set, or one with no entry in rewarded, counts as unclaimed.
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask& task) const override {
        for (std::size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].get() == &task) return i < rewarded.size() && rewarded[i];
        return false;
    }
    Task DailyTask() const override { return daily; }
    bool IsDailyTaskRewarded() const override { return dailyRewarded; }
    void TrackTaskEvent(const std::string& action, const Game::GameTasks::GameTask* task) override {
        // Calls are kept in order, and the suffix lets a test tell a missing task from a given
        // one; which task it was is not recorded.
        events.push_back(task ? action : action + " (no task)");
    }
    const std::vector<bool>& IsTasksRewarded() const override { return rewarded; }
    engine::Task<bool> TryClaimTaskReward(Task task) override {
        // Counts refused and repeated claims too, so compare it with rewarded to see how many of
        // them paid.
        ++claims;
        for (std::size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i] == task && task->IsCompleted() && !rewarded[i]) {
                // Marked before the wait below, so the reward already reads as claimed while its
                // presentation runs. A second claim in that time skips this branch and returns
                // true at once instead of waiting or paying again.
                rewarded[i] = true;
                // With presentation empty the claim finishes straight away. Once a test has
                // emplaced a source, the claim stays pending until the test completes it.
                if (presentation) co_await presentation->GetTask();
                co_return true;
            }
        // Reached when nothing was paid now: true for a task claimed earlier, false for a null,
        // unfinished or unknown one.
        co_return task && IsTaskRewardClaimed(*task);
    }
    // Unlike the claim above, this one never waits for presentation. It returns the flag itself,
    // so repeating a successful claim still gives true, while a missing or unfinished daily task
    // gives false unless the flag was already set.
    engine::Task<bool> TryClaimDailyTaskReward() override {
        ++dailyClaims;
        if (daily && daily->IsCompleted() && !dailyRewarded) dailyRewarded = true;
        co_return dailyRewarded;
    }

    // Fill the tasks through this method: it keeps rewarded the same length as tasks, and
    // TryClaimTaskReward indexes one by positions in the other. All earlier claims are forgotten,
    // but the daily task, the counters and the events stay.
    void Set(std::vector<Task> set) {
        tasks = std::move(set);
        rewarded.assign(tasks.size(), false);
    }

    bool initialized = true;
    std::vector<Task> tasks;
    std::vector<bool> rewarded;
    Task daily;
    bool dailyRewarded = false;
    std::vector<std::string> events;
    int claims = 0;
    int dailyClaims = 0;
    std::optional<engine::CompletionSource<>> presentation;
};

// Level rewards read from a table the test fills. Queueing never touches queue, so it holds just
// what the test put there.
class TableRewards final : public Services::LevelsRewards::ILevelsRewardsService {
public:
    const std::vector<Rewards::LevelRewards>& Rewards() const override { return table; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    // Only counted; a test that expects a queued reward puts the config into queue itself.
    void EnqueueRewardConfigFromLevelRewards() override { ++levelQueueings; }
    void EnqueueRewardConfigFromCustomRewards(const Rewards::LevelRewards&) override {}
    std::vector<Rewards::LevelRewards> table;
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    int levelQueueings = 0;
};

using PlainScreen = Navigation::Testing::TestScreen<Navigation::StackScreen, "Progression.Testing.PlainScreen">;
// Stands for the reward presenter the level-up screen hands over to.
using PresenterStandIn =
    Navigation::Testing::TestScreen<Navigation::StackScreen, "Progression.Testing.PresenterStandIn">;

class ProgressionScreensBed : public UI::Modals::Testing::ModalTestBed {
protected:
    // Call it once the test knows its extra screens; they come first in the list, ahead of the
    // three added below. Until it returns, stack, bus and locker may still be null.
    void StartBed(std::vector<Navigation::ScreenTemplate> screens = {}) {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<Services::Experience::LevelUpSignal>().OptionalSubscriber();
        c.DeclareSignal<Services::Experience::XPGainedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Tutorial::TutorialStepCompleted>().OptionalSubscriber();
        c.DeclareSignal<Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::OfflineXPClosedSignal>().OptionalSubscriber();
        namespace S = Game::GameTasks::Signals;
        c.DeclareSignal<S::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::GameTaskUpdatedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::DailyGameTaskUpdatedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::NewGameTasksAssignedSignal>().OptionalSubscriber();
        c.DeclareSignal<S::GameTasksResetSignal>().OptionalSubscriber();
        // The container gets the bed's own object, here and in the bindings below. Change that
        // object's fields in a test rather than assigning a new pointer to the bed's member, since
        // the container would go on using the old one.
        c.Bind<Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Services::Experience::IExperienceService>(experience));
        c.Bind<Services::Experience::IOfflineExperienceService>().FromInstance(
            std::static_pointer_cast<Services::Experience::IOfflineExperienceService>(offline));
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        c.Bind<Services::GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<Services::GameTasks::IGameTasksService>(tasks));
        c.Bind<Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Services::LevelsRewards::ILevelsRewardsService>(rewards));
        c.Bind<UI::Root::ScreensNavigator::Screens::LevelUp::PresenterReplacement>().FromInstance(
            std::make_shared<UI::Root::ScreensNavigator::Screens::LevelUp::PresenterReplacement>(
                UI::Root::ScreensNavigator::Screens::LevelUp::PresenterReplacement{
                    [this](StackNavigator& navigator) -> std::optional<engine::SharedTask<>> {
                        // Takes the place of the real presenter: it counts the call, swaps the
                        // current screen for PresenterStandIn on the navigator it was given, and
                        // returns a task that stays pending until the test completes presented.
                        // The lambda holds this, so the bed must outlive the container's use of
                        // it.
                        ++presenterReplacements;
                        navigator.ReplaceWith<PresenterStandIn>();
                        return presented.GetTask();
                    }}));
        auto* lockerInstaller = UI::Kit::Layout::UILockerInstaller::CreateRootLocker(500);
        c.Install(*lockerInstaller);
        locker = lockerInstaller->GetLocker();
        screens.push_back(Navigation::Testing::TestScreenTemplate<PlainScreen>("PlainScreen"));
        screens.push_back(Navigation::Testing::TestScreenTemplate<PresenterStandIn>("PresenterStandIn"));
        screens.push_back(Navigation::Testing::TestScreenTemplate<UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen>(
            "LevelMapScreen"));
        // Signals, bindings and templates are all in place before this call, so whatever starts
        // here can already resolve them. The navigator and the bus are looked up only afterwards.
        Start({}, std::move(screens));
        stack = c.Resolve<StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        bus = c.Resolve<engine::SignalBus>();
    }

    // A canvas for views built outside a screen; they wake once injected and activated.
    engine::Transform* Canvas() {
        // Built on the first call and switched off at once, so views added under it do not wake
        // before they are injected. Later calls return the same canvas; after Wake it is active,
        // and views added then are not injected unless Wake runs again.
        if (!_canvas) {
            _canvas = engine::UiFactory::CreateCanvas("Views", 10);
            _canvas->GetGameObject()->SetActive(false);
        }
        return _canvas->GetTransform();
    }
    // Needs an earlier call to Canvas, which creates the object used here. Injection comes before
    // activation so that the views already have their services when they wake.
    void Wake() {
        engine::InjectGameObject(*project.GetContainer(), _canvas->GetGameObject());
        _canvas->GetGameObject()->SetActive(true);
    }
    template <class T>
    T* Current() const {
        // Null when the current screen is of another type, so a test can assert on which screen is
        // showing.
        return dynamic_cast<T*>(stack->GetCurrent());
    }
    // The midpoint of two opposite corners: (100, 200) and (300, 260) give (200, 230). It does not
    // depend on the pivot. The object must have a RectTransform.
    static engine::Vector2 CentreOf(engine::GameObject* object) {
        const auto c = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    void TapOn(engine::GameObject* object) { Tap(CentreOf(object)); }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->GetTransform()->Find(path);
        auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    // The scripted services exist from construction, so a test can set them up before StartBed as
    // well as after it.
    std::shared_ptr<SteppedExperience> experience = std::make_shared<SteppedExperience>();
    std::shared_ptr<SteppedOfflineExperience> offline = std::make_shared<SteppedOfflineExperience>();
    std::shared_ptr<ScriptedTutorial> tutorial = std::make_shared<ScriptedTutorial>();
    std::shared_ptr<ScriptedTasks> tasks = std::make_shared<ScriptedTasks>();
    std::shared_ptr<TableRewards> rewards = std::make_shared<TableRewards>();
    // Complete this to end the presentation that the presenter replacement reported as running.
    engine::CompletionSource<> presented;
    int presenterReplacements = 0;
    UI::Kit::Layout::UILocker* locker = nullptr;
    std::shared_ptr<StackNavigator> stack;
    std::shared_ptr<engine::SignalBus> bus;

private:
    engine::Canvas* _canvas = nullptr;
};

}  // namespace Game::Progression::Testing
