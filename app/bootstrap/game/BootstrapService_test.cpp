/*
 * Runs the real installer and bootstrap service against fake services that write their names to
 * one shared journal, so a test can compare the whole start order with a list. The fixture binds
 * the fakes, starts the container and listens for both outcomes: success goes into the journal,
 * failures into a separate list. Tests fire AppBootstrappedSignal and then complete the level
 * rewards source by hand, which lets them look at the sequence while it is suspended. The tests
 * cover the normal order, steps that throw, and a step that ends in a cancellation of its own.
 */
#include "app/bootstrap/game/BootstrapService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"
#include "app/bootstrap/game/BootstrapInstaller.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"

namespace Game::Services::Bootstrap {
namespace {

// What the fakes were asked, in order; the step named in `throwing` fails.
struct Journal {
    // Filled by the steps and by the fixture's GameBootstrappedSignal handler, so the signal's
    // place after the last step can be checked too.
    std::vector<std::string> lines;
    // Compared with the journal name, such as "Food", not with the step name that the service
    // reports, "IFoodService.Bootstrap".
    std::string throwing;
    bool cancels = false;  // the failing step ends with a cancellation of its own instead

    void Step(const std::string& name) {
        // Recorded before the failure check, so a failing step is still the last line. With
        // throwing set to "Food", lines ends as {"Food"} and the exception text is "Food broke".
        lines.push_back(name);
        if (name != throwing) return;
        // Thrown while the service is alive and its lifetime is not cancelled, so Run has to treat
        // it as a failure instead of passing it on.
        if (cancels) throw engine::OperationCanceledException();
        throw std::runtime_error(name + " broke");
    }
};

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;

// Only Bootstrap matters to these tests; the other overrides exist because the interface is
// abstract, and return empty or neutral values.
class FakeFood final : public Food::IFoodService {
public:
    explicit FakeFood(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("Food"); }
    void AddFood(FoodType, int) override {}
    void RemoveFood(FoodType) override {}
    int GetFoodRecordsCount() const override { return 0; }
    std::shared_ptr<Food::FoodRecord> GetFoodRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<Food::FoodRecord> GetFoodRecordByType(FoodType) const override { return nullptr; }
    void AddSubstance(FoodType, int) override {}
    void RemoveSubstance(FoodType) override {}
    int GetSubstanceRecordsCount() const override { return 0; }
    std::shared_ptr<Food::FoodRecord> GetSubstanceRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<Food::FoodRecord> GetSubstanceRecordByType(FoodType) const override { return nullptr; }
    bool CreateFoodFromSubstance(FoodType) override { return false; }
    std::shared_ptr<const Food::FoodConfig> GetFoodConfigByType(FoodType) const override { return nullptr; }
    // Both record getters return a reference, so they need an object that outlives the call; one
    // container that stays empty serves for both.
    const Records& FoodRecords() const override { return records_; }
    const Records& SubstancesRecords() const override { return records_; }

private:
    Journal& j_;
    Records records_;
};

class FakeWashing final : public Washing::IWashingService {
public:
    explicit FakeWashing(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("Washing"); }
    void AddSoap(SoapType) override {}
    void RemoveSoap(SoapType) override {}
    int GetSoapRecordsCount() const override { return 0; }
    std::shared_ptr<Washing::SoapRecord> GetSoapRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<Washing::SoapRecord> GetSoapRecordByType(SoapType) const override { return nullptr; }
    std::shared_ptr<const Washing::SoapConfig> GetSoapConfigByType(SoapType) const override {
        return nullptr;
    }
    const Records& SoapRecords() const override { return records_; }

private:
    Journal& j_;
    Records records_;
};

class FakeProperties final : public Properties::IPropertiesService {
public:
    explicit FakeProperties(Journal& j) : j_(j) {}
    // This getter and the next return references to objects the fake does not have, so a call
    // throws instead of handing out a made-up value.
    const Game::Properties::PropertiesSet& PropertiesSet() const override {
        throw std::logic_error("unused");
    }
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override {
        throw std::logic_error("unused");
    }
    void Bootstrap() override { j_.Step("Properties"); }
    IPropertiesService& AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier>) override {
        return *this;
    }
    bool RemovePropertyModifier(const std::shared_ptr<Game::Properties::IPropertyModifier>&) override {
        return false;
    }
    Game::Properties::PropertyModifiers GetPropertyModifiers(
        const std::vector<std::string_view>&) const override {
        return {};
    }
    bool TryGetPropertyDrainingTime(engine::TypeId, engine::DateTime&) const override { return false; }
    bool TryGetPropertyFillingTime(engine::TypeId, engine::DateTime&) const override { return false; }

private:
    Journal& j_;
};

class FakeAdsMonetization final : public AdsMonetization::IAdsMonetizationService {
public:
    explicit FakeAdsMonetization(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("AdsMonetization"); }
    // Being coroutines, these two give back a task whose result is false; no ad is ever shown.
    engine::Task<bool> TryShowRewarded(std::string) override { co_return false; }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }

private:
    Journal& j_;
};

class FakeCurrency final : public Currency::ICurrencyService {
public:
    explicit FakeCurrency(Journal& j) : j_(j) {}
    int Balance() const override { return 0; }
    void Bootstrap() override { j_.Step("Currency"); }
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }

private:
    Journal& j_;
};

class FakeTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    explicit FakeTutorial(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("Tutorial"); }
    bool IsStepCompleted(::Services::Tutorial::TutorialStep) override { return false; }
    void SetStepCompleted(::Services::Tutorial::TutorialStep) override {}
    bool IsGameFlowTutorialCompleted() override { return false; }

private:
    Journal& j_;
};

class FakeExperience final : public Experience::IExperienceService {
public:
    explicit FakeExperience(Journal& j) : j_(j) {}
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 0; }
    int Level() const override { return 0; }
    void Bootstrap() override { j_.Step("Experience"); }
    void AddExperience(float) override {}

private:
    Journal& j_;
};

class FakeOfflineExperience final : public Experience::IOfflineExperienceService {
public:
    explicit FakeOfflineExperience(Journal& j) : j_(j) {}
    float OfflineXP() const override { return 0; }
    void Bootstrap() override { j_.Step("OfflineExperience"); }

private:
    Journal& j_;
};

// Its bootstrap completes when the test says so.
class FakeLevelsRewards final : public LevelsRewards::ILevelsRewardsService {
public:
    explicit FakeLevelsRewards(Journal& j) : j_(j) {}
    // Journals twice, on either side of the await, so a test can tell a started bootstrap from a
    // finished one and can make it fail before or after the suspension. An exception from the
    // second Step travels through the returned task to the co_await in Run.
    engine::Task<> Bootstrap() override {
        j_.Step("LevelsRewards started");
        // The source is read when Bootstrap runs, so a test that replaces done must do so before
        // it fires the app signal.
        co_await done.GetTask();
        j_.Step("LevelsRewards done");
    }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue_;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards&) override {}
    // Public so that a test decides when the bootstrap goes on; until it is completed, Run stays
    // suspended at the level rewards step.
    engine::CompletionSource<> done;

private:
    Journal& j_;
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue_;
};

// The services whose whole interface is a synchronous Bootstrap.
template <class I>
class FakeStart final : public I {
public:
    // The name is passed in because one template stands for several services. An interface that
    // gains another pure virtual method no longer compiles with it and needs a fake of its own,
    // like the ones below.
    FakeStart(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    void Bootstrap() override { j_.Step(name_); }

private:
    Journal& j_;
    std::string name_;
};

// The tasks and customization services also answer the screens; nothing here asks.
class FakeGameTasks final : public GameTasks::IGameTasksService {
public:
    explicit FakeGameTasks(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("GameTasks"); }
    bool IsInitialized() const override { return false; }
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const override { return tasks_; }
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask&) const override { return false; }
    std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void TrackTaskEvent(const std::string&, const Game::GameTasks::GameTask*) override {}

private:
    Journal& j_;
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> tasks_;
};

class FakeCustomization final : public Customization::ICustomizationService {
public:
    explicit FakeCustomization(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("Customization"); }
    bool ShouldShowBadgeForType(Customization::CustomizationType) const override { return false; }
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool) const override {
        return nullptr;
    }

private:
    Journal& j_;
};

class FakeRarity final : public Rarity::IRarityService {
public:
    explicit FakeRarity(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("Rarity"); }
    Rarity::RarityType GetCustomizationRarity(const std::string&) override { return {}; }
    Rarity::RarityType GetFoodRarity(FoodType) override { return {}; }
    Rarity::RarityType GetSoapRarity(SoapType) override { return {}; }

private:
    Journal& j_;
};

// What the journal holds while Run is suspended: eight finished steps and the first half of the
// level rewards step. Changing the order in Run means changing this list or the next.
const std::vector<std::string> kBeforeLevelRewards = {
    "Food",     "Washing",    "Properties",        "AdsMonetization",      "Currency",
    "Tutorial", "Experience", "OfflineExperience", "LevelsRewards started"};
// What completing the level rewards adds. A full run writes 9 lines from the list above, these 10
// and the final signal, 20 in all; 18 services give 19 of them because level rewards writes two.
const std::vector<std::string> kAfterLevelRewards = {"LevelsRewards done",
                                                     "Customization",
                                                     "CustomizationPreview",
                                                     "DailyReward",
                                                     "MiniGames",
                                                     "GameTasks",
                                                     "StartScreensOrdering",
                                                     "Presents",
                                                     "Rarity",
                                                     "CrossPromo"};

// Each test gets a new fixture, and with it a new container, journal and service.
class GameBootstrapTest : public ::testing::Test {
protected:
    GameBootstrapTest() {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        // Declared here because BootstrapInstaller declares only GameBootstrappedSignal, while the
        // service also subscribes to this signal and reports failures through the next one.
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::BootstrapFailedSignal>().OptionalSubscriber();
        c.Bind<Food::IFoodService>().FromInstance(std::make_shared<FakeFood>(journal));
        c.Bind<Washing::IWashingService>().FromInstance(std::make_shared<FakeWashing>(journal));
        c.Bind<Properties::IPropertiesService>().FromInstance(std::make_shared<FakeProperties>(journal));
        c.Bind<AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::make_shared<FakeAdsMonetization>(journal));
        c.Bind<Currency::ICurrencyService>().FromInstance(std::make_shared<FakeCurrency>(journal));
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::make_shared<FakeTutorial>(journal));
        c.Bind<Experience::IExperienceService>().FromInstance(std::make_shared<FakeExperience>(journal));
        c.Bind<Experience::IOfflineExperienceService>().FromInstance(
            std::make_shared<FakeOfflineExperience>(journal));
        // Binds the instance the fixture also keeps, so that completing levelsRewards->done in a
        // test resumes the very task Run is awaiting.
        c.Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(levelsRewards);
        project.GetContainer()->Bind<Customization::ICustomizationService>().FromInstance(
            std::make_shared<FakeCustomization>(journal));
        Start<Customization::ICustomizationPreviewService>("CustomizationPreview");
        Start<DailyReward::IDailyRewardService>("DailyReward");
        Start<MiniGames::IMiniGamesService>("MiniGames");
        project.GetContainer()->Bind<GameTasks::IGameTasksService>().FromInstance(
            std::make_shared<FakeGameTasks>(journal));
        Start<::Services::StartScreens::IStartScreensOrderingService>("StartScreensOrdering");
        Start<Presents::IPresentService>("Presents");
        c.Bind<Rarity::IRarityService>().FromInstance(std::make_shared<FakeRarity>(journal));
        Start<CrossPromo::ICrossPromoService>("CrossPromo");
        // The installer under test, so its bindings are exercised as well. Every interface that
        // Inject resolves needs a binding above; a new dependency of the service needs a new fake
        // here.
        c.Install<BootstrapInstaller>();
        // Builds the service and has it subscribe, which is why the tests only need to fire the
        // app signal and never touch BootstrapService directly.
        project.Start();
        bus = c.Resolve<engine::SignalBus>();
        // Goes into the same journal as the steps: a signal fired too early would show up as a
        // line out of place.
        bus->Subscribe<GameBootstrappedSignal>([this] { journal.lines.push_back("GameBootstrappedSignal"); });
        // Kept apart from the journal, so that its last line remains the step that failed.
        bus->Subscribe<::Services::Bootstrap::BootstrapFailedSignal>(
            [this](const ::Services::Bootstrap::BootstrapFailedSignal& s) { failures.push_back(s); });
    }

    template <class I>
    void Start(const std::string& name) {
        // Binds a FakeStart under the interface I, with the name it will write to the journal.
        project.GetContainer()->Bind<I>().FromInstance(std::make_shared<FakeStart<I>>(journal, name));
    }

    engine::testing::TestApp app;
    engine::ProjectContext project;
    // Declared before levelsRewards, whose initializer takes a reference to it; members are
    // initialized in declaration order.
    Journal journal;
    std::shared_ptr<FakeLevelsRewards> levelsRewards = std::make_shared<FakeLevelsRewards>(journal);
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<::Services::Bootstrap::BootstrapFailedSignal> failures;
};

TEST_F(GameBootstrapTest, StartsTheServicesInOrderOnceTheAppHasBootstrapped) {
    EXPECT_TRUE(journal.lines.empty()) << "nothing starts before the app has bootstrapped";
    bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
    // No frame has passed yet: firing the signal runs the sequence inline as far as the first
    // await that has to wait.
    EXPECT_EQ(journal.lines, kBeforeLevelRewards);

    // Passing frames alone must not move the sequence on; only completing the source may.
    app.Frames(3);
    EXPECT_EQ(journal.lines, kBeforeLevelRewards) << "the services after the level rewards wait for it";

    // Resumes the fake and then Run, which goes through all the remaining steps before this call
    // returns, so the journal can be checked at once.
    levelsRewards->done.TrySetResult();
    auto expected = kBeforeLevelRewards;
    expected.insert(expected.end(), kAfterLevelRewards.begin(), kAfterLevelRewards.end());
    expected.push_back("GameBootstrappedSignal");
    EXPECT_EQ(journal.lines, expected);
    // A successful run must not report a failure as well.
    EXPECT_TRUE(failures.empty());
}

TEST_F(GameBootstrapTest, AThrowingStepEndsTheSequenceAndIsReportedByName) {
    struct Case {
        std::string throwing;
        std::string step;
    };
    // The first step, the awaited step after its suspension, and the last step. They leave 1, 10
    // and 19 journal lines, and in the last case only the final signal is missing.
    const std::vector<Case> cases = {
        {"Food", "IFoodService.Bootstrap"},
        {"LevelsRewards done", "ILevelsRewardsService.Bootstrap"},
        {"CrossPromo", "ICrossPromoService.Bootstrap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throwing);
        // The cases share one fixture and one service, and each signal starts a new run from the
        // first step, so what the previous case left behind has to be cleared.
        journal.lines.clear();
        failures.clear();
        journal.throwing = c.throwing;
        // The previous case completed its source; a new one makes the level rewards step wait
        // again.
        levelsRewards->done = {};
        // Created anew for each case, so a step name logged by an earlier case cannot satisfy the
        // check below.
        engine::Log::Capture log;
        bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
        // In the "Food" case the sequence has already ended and nothing awaits the source; in the
        // other two this call carries the run to its failing step.
        levelsRewards->done.TrySetResult();
        // Stops the test here if the journal is empty, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(journal.lines.empty());
        EXPECT_EQ(journal.lines.back(), c.throwing) << "no later step runs, and no GameBootstrappedSignal";
        // Exactly one report per run; the assertion also guards the indexing below.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].step, c.step);
        // The report carries the text of the exception, here for example "CrossPromo broke".
        EXPECT_EQ(failures[0].message, c.throwing + " broke");
        EXPECT_TRUE(log.Contains(c.step)) << log.All();
    }
}

TEST_F(GameBootstrapTest, AStepEndingWithACancellationOfItsOwnIsAFailureToo) {
    journal.throwing = "LevelsRewards done";
    // Step now throws OperationCanceledException instead of runtime_error, which takes Run into
    // its first catch block. The service's lifetime is still live, so that block reports the step
    // rather than rethrowing.
    journal.cancels = true;
    engine::Log::Capture log;
    bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
    levelsRewards->done.TrySetResult();
    ASSERT_FALSE(journal.lines.empty());
    // The sequence stops at the cancelled step: neither Customization nor GameBootstrappedSignal
    // follows it.
    EXPECT_EQ(journal.lines.back(), journal.throwing);
    ASSERT_EQ(failures.size(), 1u);
    // The step is named just as for an ordinary exception, although a different catch block made
    // the report.
    EXPECT_EQ(failures[0].step, "ILevelsRewardsService.Bootstrap");
    EXPECT_TRUE(log.Contains("ILevelsRewardsService.Bootstrap")) << log.All();
}

}  // namespace
}  // namespace Game::Services::Bootstrap
