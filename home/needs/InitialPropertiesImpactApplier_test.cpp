/*
 * Runs the applier in a child container, with frames and seconds advanced by hand, and judges it
 * by the mood and satiety levels. LoadScene builds the scene the way the installer expects it,
 * then the tests fire the ready signal themselves in place of a pet. The levels are read from the
 * project-side run, so they can still be checked after the scene is gone.
 */
#include "home/needs/InitialPropertiesImpactApplier.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/TaskScheduler.h"
#include "engine/data/KeyValueStore.h"
#include "home/needs/InitialPropertiesImpactApplierInstaller.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::Properties {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Properties::Testing::PropertiesTestRun;
using Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady;

// The home scene's container under the project's, as the scene change builds it.
class InitialPropertiesImpactApplierTest : public ::testing::Test {
protected:
    InitialPropertiesImpactApplierTest() {
        run.testApp.app().Extension<engine::TaskScheduler>();
        run.service->Bootstrap();
    }
    // The scene is disposed while the project container in run still exists; the pointer is null
    // when a test has already reset it.
    ~InitialPropertiesImpactApplierTest() override {
        if (scene) scene->Dispose();
    }

    // Passing null leaves the impact id unbound, which exercises the applier's optional lookup.
    void LoadScene(const std::vector<PropertyModificationData>* impact) {
        scene = run.container->CreateSubContainer();
        // Declared before the installer runs, because the applier subscribes to this signal as
        // soon as it is injected.
        scene->DeclareSignal<QuorbelineInstanceReady>().OptionalSubscriber();
        if (impact)
            scene->BindValue(*impact).WithId(std::string(InitialPropertiesImpactApplier::INITIAL_IMPACT));
        scene->Install<InitialPropertiesImpactApplierInstaller>();
        scene->Start();
        sceneBus = scene->Resolve<engine::SignalBus>();
    }
    float Mood() { return run.Get<Game::Properties::MoodProperty>()->Level().Value(); }
    float Satiety() { return run.Get<Game::Properties::SatietyProperty>()->Level().Value(); }

    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<engine::SignalBus> sceneBus;
};

TEST_F(InitialPropertiesImpactApplierTest, AppliesTheImpactHalfASecondAfterThePetIsReady) {
    const std::vector<PropertyModificationData> impact = {{PropertyType::Mood, 40},
                                                          {PropertyType::Satiety, -20}};
    LoadScene(&impact);
    run.testApp.Frames(10);
    EXPECT_NEAR(Satiety(), 0.9f, 1e-3);  // nothing before the pet is there

    sceneBus->Fire<QuorbelineInstanceReady>();
    // 450 ms is still short of the 500 ms delay; the next 0.1 s takes the total to 550 ms and past
    // it.
    run.testApp.Seconds(0.45);
    EXPECT_NEAR(Satiety(), 0.9f, 1e-3);
    run.testApp.Seconds(0.1);
    // Modifications count in hundredths of the level: mood goes from 0 to 0.4 with +40, satiety
    // from 0.9 to 0.7 with -20.
    EXPECT_NEAR(Mood(), 0.4f, 1e-3);
    EXPECT_NEAR(Satiety(), 0.7f, 1e-3);
}

TEST_F(InitialPropertiesImpactApplierTest, WithoutAnImpactOrAfterTheSceneIsGoneNothingChanges) {
    LoadScene(nullptr);
    sceneBus->Fire<QuorbelineInstanceReady>();
    run.testApp.Seconds(1);
    EXPECT_FLOAT_EQ(Mood(), 0.0f);
    // LoadScene overwrites the scene pointer without disposing the old scene, so that is done here
    // first.
    scene->Dispose();

    const std::vector<PropertyModificationData> impact = {{PropertyType::Mood, 40}};
    LoadScene(&impact);
    sceneBus->Fire<QuorbelineInstanceReady>();
    run.testApp.Seconds(0.2);
    // Only 200 ms of the delay have passed, so the application is still pending when the scene
    // goes; the further second runs well beyond the moment it would have landed.
    scene->Dispose();
    scene.reset();
    run.testApp.Seconds(1);
    EXPECT_FLOAT_EQ(Mood(), 0.0f);
}

}  // namespace
}  // namespace Game::Services::Properties
