/*
 * Drives the manager with real need objects and records what reaches a fake experience service.
 * NeedsXpRun sets up the needs, then a scene container with the manager, and each test alternates
 * Set, which changes a level, with Frame, which lets the manager hand over. The recorded gains
 * hold one number per hand-over, so the tests check both the amounts and how often the service was
 * called.
 */
#include "pet/experience/PropertyChangeXPManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/PropertyChangeXPManagerInstaller.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/testing/FakeExperienceService.h"

namespace Game::Services::Experience {
namespace {

using Game::Properties::AbstractProperty;
using Game::Properties::Testing::FakeRemoteConfig;
using Game::Properties::Testing::PropertiesTestRun;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// The bootstrapped needs in the project container and the manager in a scene container under it; a frame
// is the scene's late tick.
class NeedsXpRun {
public:
    // The needs are bootstrapped before the scene starts, because the manager looks them up while
    // it is being initialized. The fake experience service is already built here, as members are
    // initialized before this body runs.
    explicit NeedsXpRun(FakeRemoteConfig::Overrides remote = {})
        : needs(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                PropertiesTestRun::kFirstStart, std::move(remote)) {
        needs.service->Bootstrap();
        scene = needs.container->CreateSubContainer();
        scene->Bind<IExperienceService>().FromInstance(
            std::static_pointer_cast<IExperienceService>(experience));
        scene->Install<PropertyChangeXPManagerInstaller>();
        scene->Start();
        manager = scene->Resolve<PropertyChangeXPManager>();
    }
    // Disposes the scene while the needs that its manager listens to still exist.
    ~NeedsXpRun() { scene->Dispose(); }
    NeedsXpRun(const NeedsXpRun&) = delete;
    NeedsXpRun& operator=(const NeedsXpRun&) = delete;

    template <class T>
    void Set(float level) {
        // UpdateLevelValue takes a change and not a target, so the present level is subtracted
        // first.
        auto property = needs.Get<T>();
        property->UpdateLevelValue(level - property->Level().Value());
    }
    // Levels set before the test's frames earn nothing.
    template <class... T>
    void Start(float level) {
        (Set<T>(level), ...);
        // The frame empties the accumulators; only then can the record be cleared, or the start
        // levels would show up in the test's first gain.
        Frame();
        experience->gains.clear();
    }
    void Frame() { scene->LateTick(); }

    PropertiesTestRun needs;
    std::shared_ptr<Economy::Testing::FakeExperienceService> experience =
        std::make_shared<Economy::Testing::FakeExperienceService>();
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<PropertyChangeXPManager> manager;
};

TEST(PropertyChangeXPManagerTest, ARiseEarnsInProportionInItsFrameAndFallsCostNothing) {
    NeedsXpRun run;
    run.Start<Game::Properties::SatietyProperty>(0.3f);
    run.Set<Game::Properties::SatietyProperty>(0.8f);
    run.Frame();
    // From 0.3 to 0.8 is 50 points, which at 0.1 a point makes 5.
    EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(5)));

    run.Set<Game::Properties::SatietyProperty>(0.3f);
    run.Frame();
    run.Set<Game::Properties::SatietyProperty>(0.8f);
    run.Frame();
    // The fall adds no entry, and climbing the same 50 points again earns the full 5 again: there
    // is no memory of the highest level reached.
    EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(5), FloatEq(5)));
}

TEST(PropertyChangeXPManagerTest, WashingEarnsThroughHygieneOnly) {
    NeedsXpRun run;
    run.Start<Game::Properties::WashingProperty>(0.2f);
    run.Set<Game::Properties::WashingProperty>(0.7f);
    run.Frame();
    // A rise of 50 points gives a single 5, so the same washing is not paid a second time through
    // another need.
    EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(5)));
}

TEST(PropertyChangeXPManagerTest, AFrameHandsOverOneSumAndAQuietFrameNothing) {
    NeedsXpRun run;
    run.Start<Game::Properties::MoodProperty, Game::Properties::EnergyProperty>(0.5f);
    run.Set<Game::Properties::MoodProperty>(0.6f);    // 10 points × 0.5
    run.Set<Game::Properties::EnergyProperty>(0.7f);  // 20 points × 0.4
    run.Set<Game::Properties::MoodProperty>(0.7f);    // 10 more
    run.Frame();
    run.Frame();
    // 5 + 8 + 5 = 18 in a single entry: both rises of mood are added up before the frame, and the
    // second frame makes no call.
    EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(18)));
}

TEST(PropertyChangeXPManagerTest, WhatIsEarnedWhileStoppedIsHandedOverAtTheFirstFrameAfterTheStart) {
    NeedsXpRun run;
    run.Start<Game::Properties::SatietyProperty, Game::Properties::MoodProperty>(0.2f);
    run.manager->StopTracking();
    run.Set<Game::Properties::SatietyProperty>(0.4f);
    run.Frame();
    run.Set<Game::Properties::MoodProperty>(0.3f);
    run.Frame();
    EXPECT_THAT(run.experience->gains, IsEmpty());
    run.manager->StartTracking();
    run.Frame();
    run.Frame();
    // Satiety earned 20 × 0.1 = 2 and mood 10 × 0.5 = 5 in different stopped frames, yet they
    // arrive as one sum, and the last frame adds nothing.
    EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(2 + 5)));
}

// Both needs rise by 10 points in every case, so the total shows which entries got a tracker. Two
// entries of 0.1 and 0.3 give 1 + 3 = 4. With the unknown need, 5 comes from the entry before it;
// the one after it would have added 10.
TEST(PropertyChangeXPManagerTest, OddListsKeepTheTrackersTheyCouldBuild) {
    struct Case {
        const char* name;
        const char* list;
        float earned;  // for satiety and mood each rising 10 points
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"two entries of one need both count", R"([{"type": 1, "impact": 0.1}, {"type": 1, "impact": 0.3}])",
         4, nullptr},
        {"negative impact skipped", R"([{"type": 1, "impact": -0.5}, {"type": 0, "impact": 0.5}])", 5,
         "is skipped"},
        {"unknown need ends the set-up", R"([{"type": 0, "impact": 0.5}, {"type": 9, "impact": 1}, {"type": 1,
         "impact": 1}])",
         5, "does not have"},
        {"unreadable list", "[{", 0, "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before the run, since the list is read and complained about
        // during its construction.
        engine::Log::Capture log;
        NeedsXpRun run(FakeRemoteConfig::Overrides{{"expiriencePropertyImpact", c.list}});
        run.Start<Game::Properties::SatietyProperty, Game::Properties::MoodProperty>(0.2f);
        run.Set<Game::Properties::SatietyProperty>(0.3f);
        run.Set<Game::Properties::MoodProperty>(0.3f);
        run.Frame();
        // A sum of 0 is not handed over at all, so the record is empty and does not hold a 0.
        if (c.earned == 0) {
            EXPECT_THAT(run.experience->gains, IsEmpty());
        } else {
            EXPECT_THAT(run.experience->gains, ElementsAre(FloatEq(c.earned)));
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        }
    }
}

}  // namespace
}  // namespace Game::Services::Experience
