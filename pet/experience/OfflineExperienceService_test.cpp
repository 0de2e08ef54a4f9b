/*
 * Checks what a launch pays for time away and when the stored moment moves. The fixture keeps one
 * store and one clock for the whole test, while each OfflineRun builds a new container and service
 * on them, so a moment left by one launch is what the next one reads. Tests either write that
 * moment with LeftAgo or let signals and periodic saves write it, move the clock, and compare the
 * experience of a further launch.
 */
#include "pet/experience/OfflineExperienceService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppPauseSignal.h"
#include "foundation/app/AppQuitSignal.h"
#include "pet/experience/IExperienceService.h"
#include "pet/testing/EconomyTestRun.h"
#include "pet/testing/FakeExperienceService.h"

namespace Game::Services::Experience {
namespace {

using Economy::Testing::EconomyTestRun;
using Economy::Testing::FakeRemoteConfig;

constexpr std::int64_t kHourMs = 3'600'000;

// One launch of the offline service at the clock's current time, at a given level.
struct OfflineRun : EconomyTestRun {
    // The store comes from outside, so it outlives this launch. All bindings and signal
    // declarations are made before Start, which sets up the service that depends on them.
    OfflineRun(std::shared_ptr<engine::KeyValueStore> keptStore, std::shared_ptr<engine::FakeClock> clock,
               int level, FakeRemoteConfig::Overrides remote = {})
        : EconomyTestRun(std::move(keptStore), std::move(remote)), clock(std::move(clock)) {
        // Plain clock would name the parameter here, which has been moved from and is empty; the
        // member has to be reached through this.
        container->Bind<engine::IClock>().FromInstance(std::static_pointer_cast<engine::IClock>(this->clock));
        container->Bind<IExperienceService>().FromInstance(std::static_pointer_cast<IExperienceService>(
            std::make_shared<Economy::Testing::FakeExperienceService>(level)));
        container->DeclareSignal<::Services::AppState::AppPauseSignal>().OptionalSubscriber();
        container->DeclareSignal<::Services::AppState::AppQuitSignal>().OptionalSubscriber();
        container->Bind<IOfflineExperienceService, OfflineExperienceService>()
            .To<OfflineExperienceService>()
            .AsSingle()
            .NonLazy();
        Start();
        offline = container->Resolve<IOfflineExperienceService>();
    }

    float Bootstrapped() {
        offline->Bootstrap();
        return offline->OfflineXP();
    }

    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<IOfflineExperienceService> offline;
};

class OfflineExperienceServiceTest : public ::testing::Test {
protected:
    // The app was left this long before now, as its pause handler would have stored it.
    void LeftAgo(std::int64_t ms) {
        // A negative ms puts the moment ahead of the clock, as if the clock had been set back
        // since. The packing must match that of the service's own StoreNow.
        const engine::DateTime then =
            engine::DateTime::Now(*clock).AddTicks(-ms * engine::DateTime::TicksPerMillisecond);
        store->SetString(OfflineExperienceService::LAST_APPLICATION_QUIT,
                         std::to_string(then.ToBinary(*clock)));
    }
    // The run is gone when this returns, so the next launch starts with a new service and shares
    // only the store and the clock.
    float Launch(int level, FakeRemoteConfig::Overrides remote = {}) {
        OfflineRun run(store, clock, level, std::move(remote));
        return run.Bootstrapped();
    }

    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(1767225600000, 120);
};

TEST_F(OfflineExperienceServiceTest, WholeHoursAwayPayTheRateOfTheLevelUpToItsCap) {
    // Only 7 of the 7 h 50 min count, at 10 an hour. The 30 hours below run into the cap of 400,
    // and 59 minutes make no whole hour.
    LeftAgo(7 * kHourMs + 50 * 60'000);
    EXPECT_EQ(Launch(3), 70);
    LeftAgo(30 * kHourMs);
    EXPECT_EQ(Launch(7), 400);
    LeftAgo(59 * 60'000);
    EXPECT_EQ(Launch(7), 0);
}

TEST_F(OfflineExperienceServiceTest, TheLastQualifyingEntryInListOrderWins) {
    LeftAgo(5 * kHourMs);
    const FakeRemoteConfig::Overrides unordered{
        {"offlineExperiences",
         R"([{"levelRequirement": 6, "experiencePerHour": 40, "experienceCap": 400},
             {"levelRequirement": 0, "experiencePerHour": 10, "experienceCap": 100}])"}};
    // Level 8 meets both entries. The later one pays 5 × 10 = 50, though the earlier one has the
    // higher requirement and would pay 200.
    EXPECT_EQ(Launch(8, unordered), 50);
}

TEST_F(OfflineExperienceServiceTest, NoStoredMomentOrAClockSetBackGiveNothing) {
    EXPECT_EQ(Launch(3), 0);
    // The stored moment lies 10 hours ahead, so the hours are negative and the clamp brings the
    // product up to 0.
    LeftAgo(-10 * kHourMs);
    EXPECT_EQ(Launch(3), 0);
}

TEST_F(OfflineExperienceServiceTest, EveryPauseAndResumeAndTheQuitStoreThePackedLocalMoment) {
    {
        OfflineRun run(store, clock, 3);
        run.bus->Fire(::Services::AppState::AppPauseSignal{true});
        const std::string stored = store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT);
        EXPECT_EQ(stored, std::to_string(engine::DateTime::Now(*clock).ToBinary(*clock)));
        EXPECT_LT(std::stoll(stored), 0);  // the local-time marker is the top bit

        clock->Advance(3600);
        // A resume stores too, so the moment is now one hour later than the one the pause left.
        run.bus->Fire(::Services::AppState::AppPauseSignal{false});
        clock->Advance(2 * 3600);
        // A desktop quit raises no pause: the quit alone must leave the moment.
        run.bus->Fire(::Services::AppState::AppQuitSignal{});
    }
    // Counted from the quit this is 4.5 hours, so 4 × 10 = 40. Had the quit stored nothing, the
    // 6.5 hours since the resume would pay for 6.
    clock->Advance(4 * 3600 + 1800);
    EXPECT_EQ(Launch(3), 40);

    // The signals no longer reach a disposed service.
    const std::string before = store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT);
    {
        OfflineRun run(store, clock, 3);
        run.container->Dispose();
        // Moves the clock so that a store by the disposed service would change the text and be
        // noticed.
        clock->Advance(60);
        run.bus->Fire(::Services::AppState::AppPauseSignal{true});
    }
    EXPECT_EQ(store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT), before);
}

TEST_F(OfflineExperienceServiceTest, PeriodicSavesMoveTheMomentOnlyOnceItWasRead) {
    // Bootstrap adds its periodic callback to the running App, so one has to exist before the
    // launch.
    engine::testing::TestApp app;
    LeftAgo(5 * kHourMs);
    const std::string left = store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT);
    {
        OfflineRun run(store, clock, 3);
        app.app().OnPeriodicSave.Invoke();  // a save before the launch read its time away
        EXPECT_EQ(store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT), left);
        // The 5 hours are still paid in full, which shows that the early save did not move the
        // moment.
        EXPECT_EQ(run.Bootstrapped(), 50);
        clock->Advance(3 * 3600);
        app.app().OnPeriodicSave.Invoke();
        EXPECT_EQ(store->GetString(OfflineExperienceService::LAST_APPLICATION_QUIT),
                  std::to_string(engine::DateTime::Now(*clock).ToBinary(*clock)));
    }
    // A session killed after that save left no trace of a pause or quit: its play is not time away.
    clock->Advance(1800);
    // Half an hour has passed since the last save, so no whole hour counts. From the moment first
    // left it would be 8.5 hours.
    EXPECT_EQ(Launch(3), 0);
}

// Each case leaves a very long absence behind, so a result of 0 comes from the odd input and not
// from a lack of hours. The service is new in every case and has no earlier list to fall back on,
// which is why an unreadable list ends in the "No entry" warning.
TEST_F(OfflineExperienceServiceTest, OddListsAndStoredMomentsGiveNothingWithAReason) {
    struct Case {
        const char* name;
        const char* list;  // nullptr: the default list
        const char* stored;
        int level;
        float xp;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"empty list", "[]", nullptr, 3, 0, "No entry"},
        {"no entry for the level",
         R"([{"levelRequirement": 5, "experiencePerHour": 10, "experienceCap": 100}])", nullptr, 3, 0,
         "No entry"},
        {"unreadable list", "[{", nullptr, 3, 0, "No entry"},
        {"negative cap", R"([{"levelRequirement": 0, "experiencePerHour": 10, "experienceCap": -5}])",
         nullptr, 3, 0, "negative cap"},
        {"product beyond 32 bits",
         R"([{"levelRequirement": 0, "experiencePerHour": 100000, "experienceCap": 500}])", nullptr, 3, 500,
         nullptr},
        {"unreadable moment", nullptr, "yesterday", 3, 0, "unreadable"},
        {"moment out of range", nullptr, "9223372036854775807", 3, 0, "unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Capture log;
        store->DeleteAll();
        // For the large-rate case, 30,000 hours × 100,000 is 3,000,000,000, more than a signed
        // 32-bit number holds; the cap must still bring it to exactly 500.
        LeftAgo(30'000 * kHourMs);
        // Replaces the moment just written, so this has to come after LeftAgo.
        if (c.stored) store->SetString(OfflineExperienceService::LAST_APPLICATION_QUIT, c.stored);
        FakeRemoteConfig::Overrides remote;
        if (c.list) remote["offlineExperiences"] = c.list;
        EXPECT_EQ(Launch(c.level, remote), c.xp);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        }
    }
}

}  // namespace
}  // namespace Game::Services::Experience
