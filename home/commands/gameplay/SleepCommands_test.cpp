/*
 * Runs FallAsleep, WakeUp and Timeskip against a small container that holds a pet instance and
 * test doubles for the properties, the remote config and the tutorial. The fixture wires these
 * once per test; a test then adjusts config, levels or completed steps and runs a command. Results
 * are read from the pet's state, the modifier list, the need levels and the property requests
 * caught from the signal bus.
 */
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/commands/gameplay/FallAsleep.h"
#include "home/commands/gameplay/Timeskip.h"
#include "home/commands/gameplay/WakeUp.h"
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"
#include "home/testing/ModifierListProperties.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/ContinuousSatietyModifier.h"
#include "pet/needs/ModifiersTags.h"
#include "pet/statemachine/states/SleepState.h"
#include "pet/view/QuorbelineView.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::Commands::Gameplay {
namespace {

using Game::Home::Testing::ModifierListProperties;
using Game::Properties::EnergyProperty;
using Game::Properties::MoodProperty;
using Game::Properties::SatietyProperty;
using Game::Properties::WashingProperty;
using ::Services::Tutorial::TutorialStep;

// Declares the parameters and a single state without transitions, so no transition can consume a
// trigger and a test can still read "Refuses" after the command has run.
constexpr const char* kGraph = R"({
  "parameters": [
    {"name": "Start", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"},
    {"name": "Sleep", "type": "Trigger"}, {"name": "WakeUp", "type": "Trigger"},
    {"name": "Refuses", "type": "Trigger"}, {"name": "Yawning", "type": "Trigger"},
    {"name": "IsSleeping", "type": "Bool"}, {"name": "RandomSeed", "type": "Float"},
    {"name": "Happy", "type": "Float"}, {"name": "Sad", "type": "Float"}, {"name": "Hungry", "type": "Float"},
    {"name": "Tiered", "type": "Float"}, {"name": "OpenMouth", "type": "Float"}, {"name": "CloseMouth", "type": "Float"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

// Keeps the steps in a plain set that tests edit directly. Sleeping and TimeSkip start out
// completed, so the sleeping restrictions apply and the tutorial-only energy flag has no effect
// unless a test erases the step.
class StepsTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(TutorialStep step) override { return completed.contains(step); }
    void SetStepCompleted(TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return true; }
    std::set<TutorialStep> completed{TutorialStep::Sleeping, TutorialStep::TimeSkip};
};

class SleepCommandsTest : public ::testing::Test {
protected:
    // The container is filled before Start, and the pet and the bus are resolved after it. The
    // subscription is in place before any command runs, so a request raised by one is caught in
    // requested.
    SleepCommandsTest() {
        t.app().Extension<engine::TaskScheduler>();
        auto* go = engine::GameObject::Create("Quorbeline");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kGraph));
        auto* view = go->AddComponent<Game::Quorbeline::View::QuorbelineView>();
        container->Install<engine::SignalBusInstaller>();
        container->Install(Game::Quorbeline::QuorbelineInstaller(view, nullptr));
        container->Bind<Game::Services::Properties::IPropertiesService>().FromInstance(properties);
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(remote);
        container->Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        container->Start();
        pet = container->Resolve<Game::Quorbeline::QuorbelineInstance>();
        bus = container->Resolve<engine::SignalBus>();
        requests = bus->Subscribe<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>(
            [this](const auto& signal) { requested.push_back(signal.property); });
        t.Frame(1.0f / 60);
        // Defaults for the tests: one sleep entry for energy, so one sleep adds one modifier, and
        // two restrictions of 25 percent, type 2 for hygiene ahead of type 1 for satiety. That
        // order decides which one is reported.
        remote->values = {{"sleepBySecondImpact", R"([{"type": 3, "impact": 1}])"},
                          {"sleepingRestrictions", R"([{"type": 2, "level": 25}, {"type": 1, "level": 25}])"},
                          {"timeskipMinutes", 30}};
    }
    ~SleepCommandsTest() override { container->Dispose(); }

    // An empty result means success, an error text means the command threw, and "not done" means
    // it was still pending after ten frames. The local command pointer keeps the object alive
    // while its coroutine is pumped.
    template <class C>
    std::string Run() {
        const auto command = Utils::Commands::Command::Create<C>(*container);
        auto outcome = std::make_shared<std::string>("not done");
        CaptureInto(command->Execute(), outcome).Forget();
        for (int i = 0; i < 10 && *outcome == "not done"; ++i) t.Frame(1.0f / 60);
        return *outcome;
    }
    // Takes the task and the outcome by value, so the coroutine frame owns both and does not
    // depend on the locals of Run, which may return first.
    static engine::Task<> CaptureInto(engine::Task<> task, std::shared_ptr<std::string> outcome) {
        try {
            co_await std::move(task);
            *outcome = "";
        } catch (const std::exception& e) {
            *outcome = e.what();
        }
    }
    bool Asleep() const {
        return dynamic_cast<Game::Quorbeline::StateMachine::States::SleepState*>(
                   pet->StateMachine()->CurrentState().get()) != nullptr;
    }
    std::size_t Sleeping() const {
        return properties->GetPropertyModifiers({Game::Properties::ModifiersTags::Sleeping}).size();
    }
    float Level(const std::shared_ptr<Game::Properties::AbstractProperty>& p) const { return p->Level().Value(); }

    // Members are destroyed in reverse order: the subscription goes before the vector its handler
    // fills, and the app goes last, after the container and the pet.
    engine::testing::TestApp t;
    engine::Animator* animator = nullptr;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<ModifierListProperties> properties = std::make_shared<ModifierListProperties>();
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> remote =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<StepsTutorial> tutorial = std::make_shared<StepsTutorial>();
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> pet;
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<std::shared_ptr<Game::Properties::AbstractProperty>> requested;
    engine::SignalSubscription requests;
};

// Four entries give three modifiers in list order: types 3, 0 and 5 become energy, mood and
// washing, while type 2, hygiene, is left out.
TEST_F(SleepCommandsTest, FallingAsleepAddsOneTaggedModifierPerEntryButNoneForHygiene) {
    remote->values["sleepBySecondImpact"] =
        R"([{"type": 3, "impact": 5}, {"type": 0, "impact": -1}, {"type": 2, "impact": 9}, {"type": 5, "impact": 2}])";
    ASSERT_EQ(Run<FallAsleep>(), "");
    EXPECT_TRUE(Asleep());
    const auto& modifiers = properties->PropertiesModifiers();
    ASSERT_EQ(modifiers.size(), 3u);
    EXPECT_EQ(modifiers[0]->PropertyType(), engine::TypeIdOf<EnergyProperty>());
    EXPECT_EQ(modifiers[1]->PropertyType(), engine::TypeIdOf<MoodProperty>());
    EXPECT_EQ(modifiers[2]->PropertyType(), engine::TypeIdOf<WashingProperty>());
    for (const auto& m : modifiers) {
        // Both tags: woken by their tag, dropped when the app starts again.
        EXPECT_TRUE(m->HasTag(Game::Properties::ModifiersTags::Sleeping));
        EXPECT_TRUE(m->HasTag(Game::Properties::ModifiersTags::DestroyOnRestart));
    }
    // The config counts in percent per second, the modifier in fractions of the level: 5 becomes
    // 0.05.
    auto* energy = dynamic_cast<Game::Properties::IModifierByTime*>(modifiers[0].get());
    ASSERT_NE(energy, nullptr);
    EXPECT_FLOAT_EQ(energy->DiffBySecond(), 0.05f);
}

TEST_F(SleepCommandsTest, AnUnreadableImpactListSleepsWithoutNeedChanges) {
    remote->values["sleepBySecondImpact"] = "[{not json";
    ASSERT_EQ(Run<FallAsleep>(), "");
    EXPECT_TRUE(Asleep());
    EXPECT_TRUE(properties->PropertiesModifiers().empty());
}

TEST_F(SleepCommandsTest, TheFirstUnmetRestrictionRefusesAndKeepsThePetAwake) {
    properties->SetLevel<WashingProperty>(0.1f);  // hygiene below 25 %
    properties->SetLevel<SatietyProperty>(0.1f);  // also unmet, but never tested
    animator->ResetTrigger("Refuses");
    EXPECT_EQ(Run<FallAsleep>(), CheckPropertyLevel::kLevelNotValid);
    EXPECT_FALSE(Asleep());
    EXPECT_TRUE(animator->GetBool("Refuses"));
    ASSERT_EQ(requested.size(), 1u);
    // The level was set through WashingProperty, yet the request must carry the very
    // HygieneProperty object from the set, as the pointers are compared.
    EXPECT_EQ(requested[0], properties->PropertiesSet().Get(engine::TypeIdOf<Game::Properties::HygieneProperty>()));
    EXPECT_TRUE(properties->PropertiesModifiers().empty());
}

// A satiety of zero would fail the 25 percent restriction, so success here shows that the
// restrictions are not applied until the step is done.
TEST_F(SleepCommandsTest, BeforeTheSleepingStepThePetNeverRefuses) {
    tutorial->completed.erase(TutorialStep::Sleeping);
    properties->SetLevel<SatietyProperty>(0.0f);
    EXPECT_EQ(Run<FallAsleep>(), "");
    EXPECT_TRUE(Asleep());
    EXPECT_TRUE(requested.empty());
}

TEST_F(SleepCommandsTest, WakingRemovesEverySleepButKeepsOtherModifiers) {
    // Carries another tag and so must survive the waking; without it, a command that cleared the
    // whole list would pass as well.
    properties->AddPropertyModifier(std::make_shared<Game::Properties::ContinuousMoodModifier>(
        -0.01f, std::vector<std::string>{std::string(Game::Properties::ModifiersTags::MoodBase)}));
    ASSERT_EQ(Run<FallAsleep>(), "");
    ASSERT_EQ(Run<FallAsleep>(), "");  // a second sleep adds a second set
    EXPECT_EQ(Sleeping(), 2u);
    ASSERT_EQ(Run<WakeUp>(), "");
    EXPECT_FALSE(Asleep());
    EXPECT_EQ(Sleeping(), 0u);
    ASSERT_EQ(properties->PropertiesModifiers().size(), 1u);
    EXPECT_TRUE(properties->PropertiesModifiers()[0]->HasTag(Game::Properties::ModifiersTags::MoodBase));
}

TEST_F(SleepCommandsTest, TheSkipIsWholeMinutesPlusWholeSeconds) {
    struct Case {
        nlohmann::ordered_json minutes;
        long long seconds;
    };
    // Both parts are cut, not rounded: 90.5 is 90 minutes and 0.5 * 60 = 30 seconds, 0.25 is 15
    // seconds, and 0.999 is 59.94 seconds, which becomes 59.
    const std::vector<Case> cases = {
        {90.5, 90 * 60 + 30}, {0.25, 15}, {30, 1800}, {0.999, 59}, {0, 0},
        // A negative or unreadable span skips nothing instead of running the needs backwards.
        {-5, 0}, {"not a number", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) {
        remote->values["timeskipMinutes"] = c.minutes;
        const auto command = Utils::Commands::Command::Create<Timeskip>(*container);
        EXPECT_EQ(command->Interval().count(), c.seconds) << c.minutes.dump();
    }
}

// Thirty seconds at 0.01 per second move a need by 0.3, so from 0.5 energy reaches 0.8 in every
// case and satiety falls to 0.2 where it is allowed to move. The last two cases differ only in the
// TimeSkip step, whose completion switches the tutorial flag off.
TEST_F(SleepCommandsTest, TheSkipMovesEveryTimedModifierOrOnlyEnergy) {
    struct Case {
        const char* name;
        bool energyOnly, energyOnlyInTutorial, timeSkipStepDone;
        bool othersMove;
    };
    const std::vector<Case> cases = {
        {"all needs", false, false, true, true},
        {"energy only", true, false, true, false},
        {"energy only during the tutorial, still in it", false, true, false, false},
        {"energy only during the tutorial, past it", false, true, true, true},
    };
    for (const auto& c : cases) {
        // The expected levels count from 0.5 with a single modifier per moving need, so what the
        // case before left behind has to be gone first.
        properties->Reset(0.5f);
        remote->values["ignoreAllPropertiesWhenTimeSkip"] = c.energyOnly;
        remote->values["ignoreAllPropertiesWhenTimeSkipTutorial"] = c.energyOnlyInTutorial;
        remote->values["timeskipMinutes"] = 0.5;  // 30 s
        if (c.timeSkipStepDone)
            tutorial->completed.insert(TutorialStep::TimeSkip);
        else
            tutorial->completed.erase(TutorialStep::TimeSkip);
        properties->AddPropertyModifier(std::make_shared<Game::Properties::ContinuousEnergyModifier>(0.01f));
        properties->AddPropertyModifier(std::make_shared<Game::Properties::ContinuousSatietyModifier>(-0.01f));
        ASSERT_EQ(Run<Timeskip>(), "") << c.name;
        EXPECT_NEAR(Level(properties->Get<EnergyProperty>()), 0.8f, 1e-5) << c.name;
        EXPECT_NEAR(Level(properties->Get<SatietyProperty>()), c.othersMove ? 0.2f : 0.5f, 1e-5) << c.name;
        // Mood has no modifier here, and the skip works only through modifiers, so it stays at 0.5
        // in each case.
        EXPECT_NEAR(Level(properties->Get<MoodProperty>()), 0.5f, 1e-6) << c.name;
    }
}

}  // namespace
}  // namespace Game::Commands::Gameplay
