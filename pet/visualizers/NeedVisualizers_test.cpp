/*
 * Checks how mood, satiety and energy reach the animator as face blends, and when a worn-out pet
 * yawns. The fixture installs the pet and then the three visualizers in a sub-container, and each
 * test sets need levels and reads animator parameters back. Start has to be called before anything
 * follows the levels. The yawn tests step time by quarter seconds and set the energy level anew
 * before each step.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/KeyValueStore.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/visualizers/EnergyVisualizerInstaller.h"
#include "pet/visualizers/MoodVisualizerInstaller.h"
#include "pet/visualizers/SatietyVisualizerInstaller.h"

namespace Game::Quorbeline::Visualizers {
namespace {

using Game::Properties::AbstractProperty;
using Game::Properties::Testing::PropertiesTestRun;

// Hands over the difference, since the property adds what it is given: from 0.5 to 0.2 that is
// -0.3.
void SetLevel(AbstractProperty& property, float level) { property.UpdateLevelValue(level - property.Level().Value()); }

class NeedVisualizersTest : public ::testing::Test {
protected:
    NeedVisualizersTest() {
        run.testApp.app().Extension<engine::TaskScheduler>();
        run.service->Bootstrap();
        auto* go = engine::GameObject::Create("Quorbeline");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(Testing::kParametersOnlyGraph));
        scene = run.container->CreateSubContainer();
        scene->Install(QuorbelineInstaller(go->AddComponent<View::QuorbelineView>(), nullptr));
        scene->Install<MoodVisualizerInstaller>();
        scene->Install<SatietyVisualizerInstaller>();
        scene->Install<EnergyVisualizerInstaller>();
    }
    ~NeedVisualizersTest() override { scene->Dispose(); }

    void Start() {
        scene->Start();
        // A frame of zero length lets work that waits for a frame run without any time passing for
        // the needs.
        Frame(0);
    }
    void Frame(float dt = 1.0f / 60.0f) {
        // The app's frame goes first, so the container's tick sees the levels as that frame left
        // them.
        run.testApp.Frame(dt);
        scene->Tick();
    }
    template <class T>
    T& Need() {
        return *run.Get<T>();
    }

    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::shared_ptr<engine::Container> scene;
    engine::Animator* animator = nullptr;
};

TEST_F(NeedVisualizersTest, TheFaceFollowsMoodSatietyAndEnergy) {
    Start();
    struct Case {
        float level, happy, sad, hungry, tiered;
    };
    // The numbers follow simple curves: happy is 2 * level - 1 and sad is 1 - 2 * level, both held
    // at 0 or above, hungry is 1 - level, and tiered is its square. At 0.2 this gives 0, 0.6, 0.8
    // and 0.64.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},  {0.75f, 0.5f, 0.0f, 0.25f, 0.0625f}, {0.5f, 0.0f, 0.0f, 0.5f, 0.25f},
        {0.2f, 0.0f, 0.6f, 0.8f, 0.64f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(Need<Game::Properties::MoodProperty>(), c.level);
        SetLevel(Need<Game::Properties::SatietyProperty>(), c.level);
        SetLevel(Need<Game::Properties::EnergyProperty>(), c.level);
        EXPECT_NEAR(animator->GetFloat("Happy"), c.happy, 1e-5f);
        EXPECT_NEAR(animator->GetFloat("Sad"), c.sad, 1e-5f);
        EXPECT_NEAR(animator->GetFloat("Hungry"), c.hungry, 1e-5f);
        EXPECT_NEAR(animator->GetFloat("Tiered"), c.tiered, 1e-5f);
    }
}

TEST_F(NeedVisualizersTest, TheCurrentLevelsShowAsSoonAsThePetIsReady) {
    SetLevel(Need<Game::Properties::MoodProperty>(), 0.9f);
    SetLevel(Need<Game::Properties::SatietyProperty>(), 0.3f);
    SetLevel(Need<Game::Properties::EnergyProperty>(), 0.5f);
    // The mood is already 0.9, but nothing reaches the animator until the container starts.
    EXPECT_EQ(animator->GetFloat("Happy"), 0.0f);
    Start();
    // The needs drain a little each frame; the face shows the levels of now.
    EXPECT_NEAR(animator->GetFloat("Happy"), 0.8f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Hungry"), 0.7f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Tiered"), 0.25f, 1e-3f);
}

TEST_F(NeedVisualizersTest, ADisposedVisualizerNoLongerFollows) {
    Start();
    SetLevel(Need<Game::Properties::MoodProperty>(), 1.0f);
    scene->Dispose();
    // A visualizer still listening would now set Happy to 0 and Sad to 1. The fixture's destructor
    // disposes the scene again, so Dispose has to bear a second call.
    SetLevel(Need<Game::Properties::MoodProperty>(), 0.0f);
    EXPECT_EQ(animator->GetFloat("Happy"), 1.0f);
    EXPECT_EQ(animator->GetFloat("Sad"), 0.0f);
}

TEST_F(NeedVisualizersTest, AWornOutPetYawnsOncePerOneToTwoMinutesButNotInTheFirst) {
    engine::Random::Shared().Seed(7);
    Start();
    std::vector<float> yawns;
    float now = 0;
    while (now < 600) {
        // The level is set back on each step because the needs drain with time.
        SetLevel(Need<Game::Properties::EnergyProperty>(), 0.08f);
        Frame(0.25f);
        now += 0.25f;
        if (animator->GetBool("Yawning")) {
            yawns.push_back(now);
            // The trigger is cleared by hand so that one yawn is not counted again on the next
            // step.
            animator->ResetTrigger("Yawning");
        }
    }
    ASSERT_GE(yawns.size(), 4u);
    EXPECT_GE(yawns[0], 60.0f);
    // The extra second leaves room for the quarter-second steps.
    EXPECT_LE(yawns[0], 61.0f);
    for (size_t i = 1; i < yawns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(yawns[i] - yawns[i - 1], 60.0f);
        EXPECT_LE(yawns[i] - yawns[i - 1], 120.0f);
    }
}

TEST_F(NeedVisualizersTest, ARestedPetNeverYawnsAndATiredOneYawnsAtOnceAfterTheFirstMinute) {
    Start();
    // 800 steps of 0.25 s make 200 s, longer than the first minute and the longest gap of 120 s,
    // so a yawn that was possible at 0.11 would have shown.
    for (int i = 0; i < 800; ++i) {
        SetLevel(Need<Game::Properties::EnergyProperty>(), 0.11f);
        Frame(0.25f);
        ASSERT_FALSE(animator->GetBool("Yawning")) << i;
    }
    SetLevel(Need<Game::Properties::EnergyProperty>(), 0.05f);
    // One step is enough: the waiting time has already run out, and only the level held the yawn
    // back.
    Frame(0.25f);
    EXPECT_TRUE(animator->GetBool("Yawning"));
}

}  // namespace
}  // namespace Game::Quorbeline::Visualizers
