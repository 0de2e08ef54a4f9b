/*
 * Assembles a container in which the real tasks service runs among neighbours that a test
 * controls. The constructor bootstraps the needs run first, then adds the event, fake, config and
 * save-type bindings that the tasks service draws on, and Service() resolves that service
 * afterwards. A test sets flags and lists on the public fakes, moves the clock or fires signals on
 * the shared bus, and then reads what the fakes recorded. The container and the public fields hold
 * the same objects, so a change made through a field is seen by the service at its next query.
 */
#pragma once
// One run of the game tasks over a given store: the saving service, the pet's needs, the in-game events,
// the tasks installer and fakes of the services around them (tutorial, mini-games, customization, level
// rewards, the reward presenter, permissions), on a stepped app whose fake clock starts at a chosen local
// time. The service is made, not bootstrapped.
#include <deque>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Random.h"
#include "engine/platform/IPermissions.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/saving/SavingService.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "progression/gametasks/GameTasksNotificationsPresenter.h"
#include "progression/gametasks/GameTasksRewardsPresenter.h"
#include "progression/gametasks/GameTasksService.h"
#include "progression/gametasks/GameTasksServiceInstaller.h"
#include "progression/gametasks/configs/GameTaskConfigsSet.h"

namespace Game::Services::GameTasks::Testing {

// By default both completion queries answer yes. A test about an unfinished tutorial must clear
// allDone first; after that a step counts only if it is in done, and the game flow only if
// gameFlowDone is set.
class FakeTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override {
        return allDone || done.contains(step);
    }
    // Steps go into a set, so completing one twice changes nothing. The game flow flag is separate
    // and is not derived from the steps.
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { done.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return allDone || gameFlowDone; }

    bool allDone = true;
    bool gameFlowDone = false;
    std::set<::Services::Tutorial::TutorialStep> done;
};

class FakeMiniGames final : public Game::Services::MiniGames::IMiniGamesService {
public:
    // Hands out a reference to the public list, so a test can edit active in place, or empty it to
    // stand for no active games.
    const std::vector<Game::Services::MiniGames::MiniGameType>& ActiveGames() const override {
        return active;
    }
    void Bootstrap() override {}
    std::vector<Game::Services::MiniGames::MiniGameType> active = {
        Game::Services::MiniGames::MiniGameType::MusicAndDance,
        Game::Services::MiniGames::MiniGameType::DuzevIdarav};
};

class FakePermissions final : public engine::IPermissions {
public:
    engine::PermissionStatus Status(std::string_view) const override { return status; }
    // Completes without waiting and leaves status as it was, so a denied permission stays denied
    // after a request until the test changes the field. The permission's name is ignored in both
    // methods.
    engine::Task<engine::PermissionStatus> Request(std::string_view) override { co_return status; }
    engine::PermissionStatus status = engine::PermissionStatus::Granted;
};

// The two lists are independent: rewards handed in are only recorded in enqueued and do not appear
// in queue, which the test fills itself.
class FakeLevelsRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromCustomRewards(
        const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        enqueued.push_back(rewards);
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    std::vector<Game::Progression::LevelRewards::LevelRewards> enqueued;
};

// Each presentation waits until the test finishes it, or fails at once when told to.
class FakeRewardsPresenter final : public GameTasksRewardsPresenter {
public:
    // The wait applies only while holdOpen is set; by default a presentation completes at once.
    // The counter rises before the failure check, so failed presentations are counted too.
    engine::Task<> Present(const Game::Progression::LevelRewards::LevelRewards&) override {
        ++presented;
        if (fail) throw std::runtime_error("the presenter screen could not be made");
        if (!holdOpen) co_return;
        engine::CompletionSource<> done;
        // The copy in pending and the local source stand for one completion, so setting the result
        // on the copy resumes the wait below.
        pending.push_back(done);
        co_await done.GetTask();
    }
    void FinishAll() {
        // The list is taken out before any result is set, because a resumed caller may present
        // again and append to pending during the loop. Such a new presentation stays open until
        // the next FinishAll.
        auto open = std::move(pending);
        pending.clear();
        for (auto& done : open) done.TrySetResult();
    }
    int presented = 0;
    bool fail = false;
    bool holdOpen = false;
    std::vector<engine::CompletionSource<>> pending;
};

class GameTasksTestRun {
public:
    static constexpr std::int64_t kHourMs = 3600 * 1000;

    // localStart: the local time of the first frame, as unix milliseconds of a clock at offset 0.
    GameTasksTestRun(std::shared_ptr<engine::KeyValueStore> keptStore, std::int64_t localStart,
                     Game::Properties::Testing::FakeRemoteConfig::Overrides remote = {},
                     GameTaskConfigsSet configs = DefaultConfigs())
        : needs(std::move(keptStore), localStart, std::move(remote)) {
        // With a zero offset the local time equals localStart itself, whatever the time zone of
        // the machine.
        needs.testApp.clock().SetLocalOffsetMinutes(0);
        needs.service->Bootstrap();
        engine::Container& c = *needs.container;
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        Bind<::Services::Tutorial::ITutorialService>(tutorial);
        Bind<Game::Services::MiniGames::IMiniGamesService>(miniGames);
        Bind<engine::IPermissions>(permissions);
        Bind<Game::Services::LevelsRewards::ILevelsRewardsService>(levelsRewards);
        Bind<::Services::Analytics::IAnalyticsService>(analytics);
        c.Bind<engine::Random>().FromInstance(random);
        c.Bind<GameTaskConfigsSet>().FromInstance(std::make_shared<GameTaskConfigsSet>(std::move(configs)));
        GameTasksServiceInstaller::DeclareSignals(c);
        // The type names go into the registry held under the saving service's own id, and this
        // happens in the constructor so that they are known before Service() first resolves the
        // tasks service.
        Tasks::GameTaskTypeNames::RegisterSaveTypes(
            *c.Resolve<engine::TypeRegistry>(::Services::Saving::SavingService::kTypeRegistryId));
        // Only the signal declarations are taken from the installer; these bindings are made by
        // hand so that the fake can take the rewards presenter's place. A new dependency of the
        // tasks service needs a binding here as well.
        Bind<GameTasksRewardsPresenter>(presenter);
        c.Bind<GameTasksGenerator>().AsSingle();
        c.Bind<IGameTasksService>().To<GameTasksService>().AsSingle();
        c.Bind<GameTasksNotificationsPresenter>().AsSingle();
    }

    // The tasks service of the run, made on first use.
    GameTasksService& Service() {
        // The cast is unchecked and relies on the constructor binding the interface to
        // GameTasksService. The pointer is kept, so the returned reference stays valid as long as
        // the run.
        if (!service)
            service =
                std::static_pointer_cast<GameTasksService>(needs.container->Resolve<IGameTasksService>());
        return *service;
    }
    void Focus(bool hasFocus) { needs.Focus(hasFocus); }
    engine::testing::TestApp& App() { return needs.testApp; }
    engine::SignalBus& Bus() { return *needs.bus; }
    engine::DateTime LocalNow() { return needs.LocalNow(); }

    template <class T>
    void Fire(const T& event) {
        needs.bus->Fire(event);
    }

    // The shipped pool.
    static GameTaskConfigsSet DefaultConfigs() { return GameTaskConfigsSet::LoadOrEmpty(PET_ASSETS_DIR); }

    // The fakes are declared ahead of needs, so they exist before the constructor body binds them
    // and their fields are released after needs is destroyed.
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeMiniGames> miniGames = std::make_shared<FakeMiniGames>();
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeLevelsRewards> levelsRewards = std::make_shared<FakeLevelsRewards>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<FakeRewardsPresenter> presenter = std::make_shared<FakeRewardsPresenter>();
    // The fixed seed makes the random draws repeat from run to run.
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(7);
    Game::Properties::Testing::PropertiesTestRun needs;

private:
    template <class I, class T>
    void Bind(const std::shared_ptr<T>& instance) {
        needs.container->Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
    }

    std::shared_ptr<GameTasksService> service;
};

}  // namespace Game::Services::GameTasks::Testing
