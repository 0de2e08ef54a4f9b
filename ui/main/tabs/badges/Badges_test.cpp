/*
 * Drives the tab badges inside a small test app, with fake needs, tutorial and task services and
 * an in-memory store. The BadgesTest fixture binds the fakes into a container, and Make builds a
 * tab with a badge injected from it. A test then changes a fake, a tab or the store and asks the
 * badge whether it is shown. Need changes and fired signals are checked at once, while tab choice
 * and another badge's state are polled by bindings, so those checks need an app.Frame() first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ObjectInjection.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "ui/main/tabs/TabBarTab.h"
#include "ui/main/tabs/badges/GamesTabBadge.h"
#include "ui/main/tabs/badges/GardenTabBadge.h"
#include "ui/main/tabs/badges/QuorbelineTabBadge.h"
#include "ui/main/tabs/badges/TasksTabBadge.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {
namespace {

using Game::GameTasks::GameTask;

// Holds real property objects that a test moves by hand; modifiers and timing queries are stubs.
class Needs final : public Game::Services::Properties::IPropertiesService {
public:
    Needs() {
        // The member initialisers below have already run here. Washing stays out of the set, as
        // hygiene is built from it. The needs start full, so a test lowers just the one it cares
        // about.
        set.Add(satiety).Add(hygiene).Add(energy);
        Set(*satiety, 1);
        Set(*washing, 1);
        Set(*energy, 1);
    }
    const Game::Properties::PropertiesSet& PropertiesSet() const override { return set; }
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override { return modifiers; }
    void Bootstrap() override {}
    IPropertiesService& AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier>) override {
        return *this;
    }
    bool RemovePropertyModifier(const std::shared_ptr<Game::Properties::IPropertyModifier>&) override { return false; }
    Game::Properties::PropertyModifiers GetPropertyModifiers(const std::vector<std::string_view>&) const override {
        return {};
    }
    bool TryGetPropertyDrainingTime(engine::TypeId, engine::DateTime&) const override { return false; }
    bool TryGetPropertyFillingTime(engine::TypeId, engine::DateTime&) const override { return false; }

    // Through zero, so the level is exactly the value asked for.
    static void Set(Game::Properties::AbstractProperty& p, float level) {
        // Going from 1 to 0.3 passes -1 and then 0.3. The level touches 0 in between, so a
        // listening badge may light for a moment, and a test should look only after the whole
        // call.
        p.UpdateLevelValue(-p.Level().Value());
        p.UpdateLevelValue(level);
    }

    std::shared_ptr<Game::Properties::SatietyProperty> satiety = std::make_shared<Game::Properties::SatietyProperty>();
    // Hygiene follows washing.
    std::shared_ptr<Game::Properties::WashingProperty> washing = std::make_shared<Game::Properties::WashingProperty>();
    // Must stay declared after washing: members are initialised in declaration order, and this one
    // takes the washing pointer.
    std::shared_ptr<Game::Properties::HygieneProperty> hygiene = std::make_shared<Game::Properties::HygieneProperty>(washing);
    std::shared_ptr<Game::Properties::EnergyProperty> energy = std::make_shared<Game::Properties::EnergyProperty>();
    Game::Properties::PropertiesSet set;
    Game::Properties::PropertyModifiers modifiers;
};

// One flag answers both queries, and SetStepCompleted does not touch it, so the tutorial is done
// unless a test says otherwise.
class Tutorial final : public Services::Tutorial::ITutorialService {
public:
    bool completed = true;
    void Bootstrap() override {}
    bool IsStepCompleted(Services::Tutorial::TutorialStep) override { return completed; }
    void SetStepCompleted(Services::Tutorial::TutorialStep) override {}
    bool IsGameFlowTutorialCompleted() override { return completed; }
};

// Task service whose answers come from the public fields below. Changing a field notifies nobody;
// a test calls Fire() or switches the tab to make the badge look again.
class FakeTasks final : public Game::Services::GameTasks::IGameTasksService {
public:
    void Bootstrap() override {}
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<GameTask>>& Tasks() const override { return tasks; }
    // Claims are matched by address, not by content, so claimed must hold pointers to the very
    // tasks in the list.
    bool IsTaskRewardClaimed(const GameTask& task) const override {
        for (const GameTask* t : claimed)
            if (t == &task) return true;
        return false;
    }
    std::shared_ptr<GameTask> DailyTask() const override { return daily; }
    bool IsDailyTaskRewarded() const override { return dailyRewarded; }
    void TrackTaskEvent(const std::string&, const GameTask*) override {}

    std::vector<std::shared_ptr<GameTask>> tasks;
    std::vector<const GameTask*> claimed;
    std::shared_ptr<GameTask> daily;
    bool dailyRewarded = false;
};

class BadgesTest : public ::testing::Test {
protected:
    // The container is given the objects the fixture keeps, so a test can change needs, tutorial,
    // tasks or store after a badge has been injected. Bindings are complete before
    // project.Start().
    BadgesTest() {
        engine::Container& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::static_pointer_cast<Game::Services::Properties::IPropertiesService>(needs));
        c.Bind<Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<Services::Tutorial::ITutorialService>(tutorial));
        c.Bind<Game::Services::GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<Game::Services::GameTasks::IGameTasksService>(tasks));
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<Services::RemoteConfig::IRemoteConfigService>(config));
        project.Start();
    }

    // A tab with a badge of this kind; the badge starts with the next frame.
    template <class TBadge>
    TBadge* Make(const std::string& id) {
        engine::RectTransform* rect = engine::RectTransform::Create(id);
        // Kept inactive until the parts are set and the dependencies injected, since a badge's
        // Start already uses both.
        rect->GetGameObject()->SetActive(false);
        rect->GetGameObject()->AddComponent<engine::Button>();
        auto* tab = rect->GetGameObject()->AddComponent<TabBarTab>();
        tab->Configure(id, {}, nullptr, {60, 60}, {98, 60});
        // BadgeScale finds the dot by this name. It begins inactive, so IsShown() is false until
        // the badge lights it.
        engine::RectTransform* dot = engine::RectTransform::Create("Badge", rect->GetTransform());
        dot->GetGameObject()->SetActive(false);
        auto* badge = rect->GetGameObject()->AddComponent<TBadge>();
        badge->SetParts(tab, dot);
        engine::InjectGameObject(*project.GetContainer(), rect->GetGameObject());
        rect->GetGameObject()->SetActive(true);
        return badge;
    }
    static TabBarTab* TabOf(BaseTabBadge* badge) { return badge->GetGameObject()->GetComponent<TabBarTab>(); }
    static float BadgeScale(BaseTabBadge* badge) {
        return badge->GetTransform()->Find("Badge")->GetLocalScale().x;
    }
    void Fire() { project.GetContainer()->Resolve<engine::SignalBus>()->Fire(Game::GameTasks::Signals::GameTaskCompletedSignal{}); }
    void Pot(int i, const std::string& text) { store->SetString("GARDEN/" + std::to_string(i), text); }
    // Builds a pot record as JSON text: HarvestState becomes
    // Game.MiniGames.Garden.State.HarvestState. The arguments are pasted in unescaped, so they
    // must hold no quotes or backslashes.
    static std::string Record(const char* state, bool started, const char* start, const char* end) {
        return std::string(R"({"plantState":"Game.MiniGames.Garden.State.)") + state + R"(","stateStartDate":")" +
               start + R"(","stateEndDate":")" + end + R"(","isFertilizerApplied":false,"startedGrowth":)" +
               (started ? "true" : "false") + "}";
    }

    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<Needs> needs = std::make_shared<Needs>();
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<Main::Testing::KeyedRemoteConfig> config = std::make_shared<Main::Testing::KeyedRemoteConfig>();
};

// Each case lowers one need and leaves the others at 1, on either side of its limit: satiety and
// hygiene light at 0.3 and not at 0.31, energy at 0.1 and not at 0.11. A case is tried twice, with
// the levels in place before the badge exists and then changed while it runs.
TEST_F(BadgesTest, ThePetBadgeLightsAtEachNeedsThresholdFromItsFirstFrameAndOnChange) {
    struct Case {
        float satiety, hygiene, energy;
        bool lit;
    };
    const auto set = [this](float satiety, float hygiene, float energy) {
        Needs::Set(*needs->satiety, satiety);
        Needs::Set(*needs->washing, hygiene);
        Needs::Set(*needs->energy, energy);
    };
    for (const Case c : {Case{0.3f, 1, 1, true}, Case{0.31f, 1, 1, false}, Case{1, 0.3f, 1, true},
                         Case{1, 0.31f, 1, false}, Case{1, 1, 0.1f, true}, Case{1, 1, 0.11f, false}}) {
        // As stored at start: a pet left alone for hours.
        set(c.satiety, c.hygiene, c.energy);
        auto* atStart = Make<QuorbelineTabBadge>("Quorbeline");
        app.Frame();
        EXPECT_EQ(atStart->IsShown(), c.lit) << "at start: " << c.satiety << " " << c.hygiene << " " << c.energy;
        EXPECT_EQ(atStart->IsActive(), c.lit);
        // And reached while it runs.
        set(1, 1, 1);
        // No frame passes between the change and this check: the badge has to answer the change
        // itself.
        EXPECT_FALSE(atStart->IsShown()) << "dark once every need is up again";
        set(c.satiety, c.hygiene, c.energy);
        EXPECT_EQ(atStart->IsShown(), c.lit) << "on change: " << c.satiety << " " << c.hygiene << " " << c.energy;
        EXPECT_EQ(atStart->IsActive(), c.lit);
        engine::GameObject::Destroy(atStart->GetGameObject());
        app.Frame();
    }
}

// Covers two things that keep the dot dark while a need still waits: its own tab being chosen, and
// the tutorial being unfinished when the badge started. IsActive() must stay true in both, as that
// is what GamesTabBadge reads.
TEST_F(BadgesTest, ThePetBadgeIsDarkOnItsOwnTabAndUntilTheGamesTutorial) {
    Needs::Set(*needs->satiety, 0.1f);
    auto* badge = Make<QuorbelineTabBadge>("Quorbeline");
    app.Frame();
    EXPECT_TRUE(badge->IsShown());
    TabOf(badge)->SetActive(true, false, 0);
    app.Frame();
    EXPECT_FALSE(badge->IsShown()) << "dark on its own tab";
    EXPECT_TRUE(badge->IsActive()) << "while the games badge still learns that something waits";
    TabOf(badge)->SetActive(false, false, 0);
    app.Frame();
    EXPECT_TRUE(badge->IsShown()) << "lit again once the tab is left";

    tutorial->completed = false;
    auto* early = Make<QuorbelineTabBadge>("Early");
    // This frame has to come before completed turns true, since it is the one in which the badge
    // starts and reads the flag.
    app.Frame();
    tutorial->completed = true;
    Needs::Set(*needs->satiety, 0.2f);
    Needs::Set(*needs->satiety, 0.02f);
    EXPECT_TRUE(early->IsActive());
    EXPECT_FALSE(early->IsShown()) << "the tutorial flag is read once";
}

// Walks the waiting rewards down to none. Two of the three listed tasks and the daily one are
// complete, so three rewards wait; claiming the two leaves one, and the daily reward going leaves
// nothing.
TEST_F(BadgesTest, TheTasksBadgeCountsRewardsStillToClaim) {
    auto* badge = Make<TasksTabBadge>("Tasks");
    app.Frame();
    EXPECT_FALSE(badge->IsShown());
    using Task = Game::GameTasks::Testing::InertGameTask<>;
    std::vector<std::shared_ptr<Task>> made;
    for (int i = 0; i < 4; ++i) made.push_back(std::make_shared<Task>());
    tasks->tasks = {made[0], made[1], made[2]};
    made[0]->SetCompleted(true);
    made[1]->SetCompleted(true);
    tasks->daily = made[3];
    made[3]->SetCompleted(true);
    Fire();
    EXPECT_TRUE(badge->IsShown());
    tasks->claimed = {tasks->tasks[0].get(), tasks->tasks[1].get()};
    Fire();
    EXPECT_TRUE(badge->IsShown()) << "the daily reward still waits";
    tasks->dailyRewarded = true;
    Fire();
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FALSE(badge->IsActive());

    // No signal follows this change. The badge can only find the waiting reward again by
    // recomputing when its tab is left.
    tasks->dailyRewarded = false;
    TabOf(badge)->SetActive(true, false, 0);
    app.Frame();
    EXPECT_FALSE(badge->IsShown()) << "dark as soon as its tab is chosen";
    TabOf(badge)->SetActive(false, false, 0);
    app.Frame();
    EXPECT_TRUE(badge->IsShown()) << "recomputed the frame the tab is left";
}

TEST_F(BadgesTest, TheGardenBadgeReadsThePots) {
    // The fake clock stands at 2026-01-01T00:00:00Z.
    const char* past = "2025-12-31T20:00:00.0000000+00:00";
    // In UTC this is 08:00:00.5, eight hours ahead of the clock; past lies four hours behind it.
    const char* future = "2026-01-01T09:00:00.5000000+01:00";
    // The -02:00 offset makes this 02:00 UTC, 46 hours before the clock. The growing and
    // lived-too-long cases hold as long as the plant live time is at least 4 hours and under 46.
    const char* longAgo = "2025-12-30T00:00:00.0000000-02:00";
    struct Case {
        const char* name;
        std::vector<std::string> pots;
        int energy;
        bool lit;
    };
    const std::vector<Case> cases{
        {"no pots", {}, 20, true},
        {"an empty pot", {Record("EmptyState", false, past, future)}, 20, true},
        {"a ripe pot", {Record("HarvestState", true, past, future)}, 20, true},
        {"a sprout growing", {Record("SproutState", true, past, future)}, 20, true},
        {"a sprout not started", {Record("SproutState", false, past, future)}, 20, false},
        {"growth ended", {Record("GrowthState", true, past, past)}, 20, true},
        {"growing", {Record("GrowthState", true, past, future)}, 20, false},
        {"lived too long", {Record("FloweringState", true, longAgo, future)}, 20, true},
        {"no energy", {}, 0, false},
        {"a damaged pot", {"{not json", Record("GrowthState", true, past, future)}, 20, false},
        {"a damaged pot beside a ripe one", {"{\"plantState\":3}", Record("HarvestState", true, past, future)}, 20, true},
    };
    for (const Case& c : cases) {
        store->DeleteAll();
        for (std::size_t i = 0; i < c.pots.size(); ++i) Pot(static_cast<int>(i), c.pots[i]);
        // An energy of 20 means the key is left unset, so the badge falls back to its daily
        // default; DeleteAll has already removed what an earlier case stored.
        if (c.energy != 20) store->SetInt("USER_ENERGY", c.energy);
        engine::Log::Capture log;
        auto* badge = Make<GardenTabBadge>("Garden");
        app.Frame();
        EXPECT_EQ(badge->IsShown(), c.lit) << c.name;
        // GardenTabBadge lights the dot without setting _isActive, so it reads inactive even when
        // lit.
        EXPECT_FALSE(badge->IsActive()) << c.name;
        if (std::string(c.name).find("damaged") != std::string::npos) {
            // One bad pot gives one warning per load, so a count of 1 also shows that the store
            // was read once in this frame. The good pot is the one memento left.
            EXPECT_EQ(log.Count("warning"), 1) << c.name;
            EXPECT_EQ(badge->Mementoes().size(), 1u);
        }
        engine::GameObject::Destroy(badge->GetGameObject());
        app.Frame();
    }
}

// The growth ended three hours before the clock while the stored state still says GrowthState. The
// first look goes by the date and lights; later looks go by the stored state alone, so it takes a
// HarvestState record to light the badge again.
TEST_F(BadgesTest, ARunOutPlantLightsTheGardenBadgeOnlyAtTheFirstLook) {
    Pot(0, Record("GrowthState", true, "2025-12-31T20:00:00.0000000+00:00", "2025-12-31T21:00:00.0000000+00:00"));
    auto* badge = Make<GardenTabBadge>("Garden");
    app.Frame();
    EXPECT_TRUE(badge->IsShown());
    TabOf(badge)->SetActive(true, false, 0);
    app.Frame();
    TabOf(badge)->SetActive(false, false, 0);
    app.Frame();
    EXPECT_FALSE(badge->IsShown()) << "later looks wait for the garden to save it ripe";
    Pot(0, Record("HarvestState", true, "2025-12-31T21:00:00.0000000+00:00", "2026-01-02T00:00:00.0000000+00:00"));
    TabOf(badge)->SetActive(true, false, 0);
    app.Frame();
    TabOf(badge)->SetActive(false, false, 0);
    app.Frame();
    EXPECT_TRUE(badge->IsShown());
}

// A badge whose condition the test sets.
class SwitchBadge final : public BaseTabBadge {
public:
    // Writes the flag directly and shows nothing, so IsActive() can change while the dot stays as
    // it was.
    void Set(bool on) { _isActive = on; }

private:
    void UpdateNotificationStatus() override {}
};

TEST_F(BadgesTest, TheGamesBadgeGoesDarkWithinAFrameOfAnother) {
    auto* other = Make<SwitchBadge>("Other");
    auto* games = Make<GamesTabBadge>("Games");
    // Must come before the first frame: Start makes one binding per listed badge and does not bind
    // later additions.
    games->SetOtherTabBadges({other});
    app.Frame();
    EXPECT_TRUE(games->IsShown());
    other->Set(true);
    app.Frame();
    EXPECT_FALSE(games->IsShown());
    other->Set(false);
    app.Frame();
    EXPECT_TRUE(games->IsShown());
    TabOf(games)->SetActive(true, false, 0);
    app.Frame();
    EXPECT_FALSE(games->IsShown());
}

// Sampled at running times of 1, 1.15, 1.3, 2.3 and 3.45 s; the peaks at 1.15 and 3.45 give the
// 2.3 s period. The 0.03 margin covers small timing steps, as the scale moves 0.2 in 0.15 s, about
// 0.013 per 10 ms.
TEST_F(BadgesTest, ThePulseRestsGrowsShrinksAndRestsEvery2Point3Seconds) {
    auto* badge = Make<SwitchBadge>("Pulse");
    app.Frame();
    badge->ShowNotification();
    app.Seconds(1.0);
    EXPECT_NEAR(BadgeScale(badge), 1, 0.03f) << "rest";
    app.Seconds(0.15);
    EXPECT_NEAR(BadgeScale(badge), 1.2f, 0.03f) << "grown";
    app.Seconds(0.15);
    EXPECT_NEAR(BadgeScale(badge), 1, 0.03f) << "shrunk";
    app.Seconds(1.0);
    EXPECT_NEAR(BadgeScale(badge), 1, 0.03f);
    app.Seconds(1.15);
    EXPECT_NEAR(BadgeScale(badge), 1.2f, 0.03f) << "the next pulse, 2.3 s after the first";
    // Shown again at the peak, then hidden there: the scale has to jump from 1.2 back to 1 at
    // once, with no frame in between.
    badge->ShowNotification();
    badge->HideNotification();
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FLOAT_EQ(BadgeScale(badge), 1);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
