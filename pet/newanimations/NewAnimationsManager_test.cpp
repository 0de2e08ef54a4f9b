/*
 * Tests the pose choice in two ways. The plain tests call the static choice and the parser
 * directly with fixed levels and small configs. The scene tests build a pet with an animator in a
 * sub-container over a PropertiesTestRun, advance it frame by frame and check which cross-fade the
 * animator is in. Those rely on the manager starting at HappyMax and on its rule that leaving idle
 * forces the next fade.
 */
#include "pet/newanimations/NewAnimationsManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/newanimations/NewAnimationsInstaller.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/ResetInput.h"

namespace Game::NewAnimations {
namespace {

using Game::Properties::PropertiesSet;
using Game::Properties::Testing::PropertiesTestRun;

Condition C(Property p, ConditionType t, float v) { return {p, t, v}; }

TEST(NewAnimationsManagerTest, TheFirstConfigWithASetThatHoldsNamesThePose) {
    // The same washing object is added to the set and handed to the hygiene need, so the last case
    // can check that a washing level of 0.05 brings the combined need below 0.1.
    auto washing = std::make_shared<Game::Properties::WashingProperty>(0.05f);
    PropertiesSet needs;
    needs.Add(std::make_shared<Game::Properties::MoodProperty>(0.9f))
        .Add(std::make_shared<Game::Properties::SatietyProperty>(0.25f))
        .Add(std::make_shared<Game::Properties::EnergyProperty>(0.5f))
        .Add(washing)
        .Add(std::make_shared<Game::Properties::HygieneProperty>(washing));
    using T = ConditionType;
    struct Case {
        const char* name;
        StaticStateConfigs configs;
        State expected;
    };
    // Traced with the levels above: under "every condition" satiety 0.25 is below 0.3 but mood 0.9
    // is not below 0.5, so the set fails. Under "configs in order" both configs hold and the
    // earlier one, Tired, wins. Under "strict bounds" energy 0.5 is neither above nor below 0.5,
    // so no config matches and the result is Neutral.
    const std::vector<Case> cases = {
        {"nothing configured", {}, State::Neutral},
        {"a config without sets never matches", {{State::Sad, {}}}, State::Neutral},
        {"an empty first set always holds", {{State::Dirty, {{}}}, {State::HappyMax, {{{C(Property::Mood, T::Greater, 0.5f)}}}}},
         State::Dirty},
        {"every condition of a set must hold",
         {{State::Hungry, {{{C(Property::Satiety, T::Less, 0.3f), C(Property::Mood, T::Less, 0.5f)}}}}},
         State::Neutral},
        {"any set of a config may hold",
         {{State::Hungry,
           {{{C(Property::Mood, T::Less, 0.5f)}}, {{C(Property::Satiety, T::LessOrEqual, 0.25f)}}}}},
         State::Hungry},
        {"configs in order", {{State::Tired, {{{C(Property::Energy, T::GreaterOrEqual, 0.5f)}}}},
                              {State::HappyMax, {{{C(Property::Mood, T::Greater, 0.8f)}}}}},
         State::Tired},
        {"strict bounds", {{State::Tired, {{{C(Property::Energy, T::Greater, 0.5f)}}}},
                           {State::Happy, {{{C(Property::Energy, T::Less, 0.5f)}}}}},
         State::Neutral},
        {"exact equality", {{State::Sad, {{{C(Property::Energy, T::Equal, 0.5f)}}}}}, State::Sad},
        {"the combined hygiene need", {{State::DirtyMax, {{{C(Property::Hygiene, T::Less, 0.1f)}}}}}, State::DirtyMax},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewAnimationsManager::GetTargetState(c.configs, needs), c.expected);
    }
}

TEST(NewAnimationsManagerTest, ConfigsAreReadByName) {
    const auto configs = ParseStaticStateConfigs(nlohmann::json::parse(R"({"statesConfigs": [
        {"targetState": "HungryMax", "conditionsSets": [{"conditions": [
            {"property": "Satiety", "condition": "LessOrEqual", "value": 0.1}]}]}]})"));
    // An ASSERT, because the next lines index the first config and must not run on an empty list.
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].targetState, State::HungryMax);
    EXPECT_EQ(configs[0].conditionsSets.at(0).conditions.at(0).condition, ConditionType::LessOrEqual);
    // "Grumpy" is no state name, so the name lookup throws before the empty list of sets is read.
    EXPECT_THROW(ParseStaticStateConfigs(nlohmann::json::parse(R"({"statesConfigs": [{"targetState": "Grumpy",
        "conditionsSets": []}]})")),
                 engine::JsonError);
    // The shipped configs read.
    EXPECT_FALSE(LoadStaticStateConfigs(PET_ASSETS_DIR).empty());
}

// The ten poses, HappyMax first.
std::shared_ptr<engine::AnimatorController> Poses() {
    nlohmann::json states = nlohmann::json::array();
    // These must equal "STATIC_" plus the names StateName gives, since the manager asks the
    // animator for states by that text.
    for (const char* s : {"HappyMax", "Happy", "Neutral", "Sad", "HungryMax", "Hungry", "DirtyMax", "Dirty", "TiredMax", "Tired"})
        states.push_back({{"name", std::string("STATIC_") + s}, {"loop", true}});
    // The manager reads none of these parameters; it only cross-fades by state name.
    const nlohmann::json graph = {
        {"parameters", nlohmann::json::array({{{"name", "IsSleeping"}, {"type", "Bool"}},
                                              {{"name", "RandomSeed"}, {"type", "Float"}},
                                              {{"name", "CloseMouth"}, {"type", "Float"}},
                                              {{"name", "Start"}, {"type", "Trigger"}},
                                              {{"name", "EatingStart"}, {"type", "Trigger"}},
                                              {{"name", "EatingStop"}, {"type", "Trigger"}}})},
        {"layers", nlohmann::json::array({{{"name", "Base"}, {"states", states}}})}};
    return engine::AnimatorController::FromJson(graph);
}

class NewAnimationsSceneTest : public ::testing::Test {
protected:
    // Call once at the start of each scene test; until then the scene and the pointers below are
    // null.
    void Load(StaticStateConfigs configs) {
        run.testApp.app().Extension<engine::TaskScheduler>();
        // The run only starts the service, so the bootstrap is done here, before the manager is
        // created and listens to the needs.
        run.service->Bootstrap();
        auto* go = engine::GameObject::Create("Quorbeline");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(Poses());
        // The pet's bindings live in a sub-container, so the manager gets the properties service
        // from the run while the scene can be disposed on its own.
        scene = run.container->CreateSubContainer();
        scene->Install(Game::Quorbeline::QuorbelineInstaller(go->AddComponent<Game::Quorbeline::View::QuorbelineView>(), nullptr));
        // After the pet's installer, because the manager looks at the pet's state machine when it
        // initialises.
        scene->Install(NewAnimationsInstaller(std::move(configs)));
        scene->Start();
        manager = scene->Resolve<NewAnimationsManager>();
        instance = scene->Resolve<Game::Quorbeline::QuorbelineInstance>();
    }
    ~NewAnimationsSceneTest() override {
        // Runs while the run and its needs still exist, so the manager can take its listeners off
        // them.
        if (scene) scene->Dispose();
    }
    // Needs drain every frame, so some level changes in each.
    void Frame() {
        // The app's frame also ticks the run's container. The scene is not registered with the app
        // and is ticked by hand, with LateTick last so that the manager sees the changes of this
        // same frame.
        run.testApp.Frame();
        scene->Tick();
        scene->LateTick();
    }
    bool FadingTo(const char* state) { return animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(state); }

    // Declared first and so destroyed last, after everything in the scene that uses its services.
    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::shared_ptr<engine::Container> scene;
    engine::Animator* animator = nullptr;
    std::shared_ptr<NewAnimationsManager> manager;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
};

TEST_F(NewAnimationsSceneTest, AtStartTheHappiestPoseNeedsNoCrossFade) {
    // One empty set always holds, so the target is HappyMax in every frame. That equals the
    // manager's starting pose, and a pet that starts idle forces nothing, so no fade may begin.
    Load({{State::HappyMax, {{}}}});
    for (int i = 0; i < 10; ++i) {
        Frame();
        EXPECT_FALSE(animator->IsInTransition(0));
    }
    EXPECT_EQ(manager->CurrentState(), State::HappyMax);
}

TEST_F(NewAnimationsSceneTest, WithNothingMatchingThePoseIsNeutral) {
    Load({});
    // Stops at the first frame that shows the fade; further frames could complete it, and the
    // check below would then miss it.
    for (int i = 0; i < 5 && !FadingTo("STATIC_Neutral"); ++i) Frame();
    EXPECT_EQ(manager->CurrentState(), State::Neutral);
    EXPECT_TRUE(FadingTo("STATIC_Neutral"));
}

TEST_F(NewAnimationsSceneTest, AfterAMealThePoseIsShownAgainEvenWhenItIsTheSame) {
    Load({{State::HappyMax, {{}}}});
    Frame();
    // Eating takes the pet out of idle, which sets the manager's force flag.
    instance->StateMachine()->ProcessInput(Game::Quorbeline::StateMachine::Inputs::EatInput(100));
    for (int i = 0; i < 5; ++i) Frame();
    // While the pet is not idle LateTick returns early, so the changing needs start no fade.
    EXPECT_FALSE(animator->IsInTransition(0));
    instance->StateMachine()->ProcessInput(Game::Quorbeline::StateMachine::Inputs::ResetInput());
    Frame();
    Frame();
    // The target is HappyMax as before the meal; only the force flag makes the manager fade to it
    // again.
    EXPECT_TRUE(FadingTo("STATIC_HappyMax"));
}

}  // namespace
}  // namespace Game::NewAnimations
