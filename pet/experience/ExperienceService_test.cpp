/*
 * Runs the experience service in a real container over a test store and remote config. Each test
 * puts values in the store, calls Bootstrap, applies gains or fires the tutorial signal, then
 * compares level, experience and stored values. Signals are recorded as short texts in a journal,
 * so one comparison covers their amounts, their number and their order.
 */
#include "pet/experience/ExperienceService.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "pet/experience/ExperienceServiceInstaller.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/experience/XPGainedSignal.h"
#include "pet/testing/EconomyTestRun.h"

namespace Game::Services::Experience {
namespace {

using Economy::Testing::EconomyTestRun;
using Economy::Testing::FakeRemoteConfig;
using Journal = std::vector<std::string>;

// A started experience service over a store that may hold a level and experience; it is bootstrapped
// when the test says.
struct LevelsRun : EconomyTestRun {
    // The tutorial signal is declared here because Bootstrap subscribes to it and the experience
    // installer does not declare it. Recording begins before Bootstrap, so a signal fired from
    // there would show up in the journal as well.
    explicit LevelsRun(FakeRemoteConfig::Overrides remote = {}) : EconomyTestRun(nullptr, std::move(remote)) {
        container->DeclareSignal<::Services::Tutorial::GameFlowTutorialCompleted>().OptionalSubscriber();
        container->Install<ExperienceServiceInstaller>();
        Start();
        experience = container->Resolve<IExperienceService>();
        Record<XPGainedSignal>([](const XPGainedSignal& s) { return fmt::format("xp {}", s.value); });
        Record<LevelUpSignal>([](const LevelUpSignal& s) { return fmt::format("level {}", s.level); });
    }

    // Call it before Bootstrapped, since the service reads the store only then.
    LevelsRun& Stored(int level, float xp) {
        store->SetInt(ExperienceService::LEVEL_KEY, level);
        store->SetFloat(ExperienceService::CURRENTXP_KEY, xp);
        return *this;
    }
    LevelsRun& Bootstrapped() {
        experience->Bootstrap();
        return *this;
    }
    // The default of -1 tells a key that was never written from a stored 0.
    int StoredLevel() const { return store->GetInt(ExperienceService::LEVEL_KEY, -1); }
    float StoredXP() const { return store->GetFloat(ExperienceService::CURRENTXP_KEY, -1); }

    std::shared_ptr<IExperienceService> experience;
};

// With the built-in table, 350 at level 1 fills 100, then 200, and leaves 50 of the 300 that level
// 3 needs. The level signal comes once, after the gains, and names the final level.
TEST(ExperienceServiceTest, AGainAcrossLevelsFillsEachThenCreditsTheRestWithOneLevelUp) {
    LevelsRun run;
    run.Stored(1, 0).Bootstrapped();
    EXPECT_EQ(run.experience->TargetXP(), 100);
    run.experience->AddExperience(350);
    EXPECT_EQ(run.journal, (Journal{"xp 100", "xp 200", "xp 50", "level 3"}));
    EXPECT_EQ(run.experience->Level(), 3);
    EXPECT_EQ(run.experience->CurrentXP(), 50);
    EXPECT_EQ(run.experience->TargetXP(), 300);
    EXPECT_EQ(run.StoredLevel(), 3);
    EXPECT_EQ(run.StoredXP(), 50);
}

TEST(ExperienceServiceTest, AnExactlyFullBarLevelsUpAtTheNextPositiveGain) {
    LevelsRun run;
    run.Stored(2, 150).Bootstrapped();
    run.experience->AddExperience(50);
    EXPECT_EQ(run.journal, Journal{"xp 50"});
    EXPECT_EQ(run.experience->Level(), 2);
    EXPECT_EQ(run.experience->CurrentXP(), 200);
    EXPECT_EQ(run.StoredLevel(), 2);

    // A gain of 0 enters neither the loop nor the credit after it, so the full bar stays at level
    // 2.
    run.experience->AddExperience(0);
    EXPECT_EQ(run.experience->Level(), 2);

    run.journal.clear();
    run.experience->AddExperience(10);
    // Nothing is missing from the bar of 200, so leaving level 2 reports a gain of 0, and the
    // whole 10 then lands in level 3.
    EXPECT_EQ(run.journal, (Journal{"xp 0", "xp 10", "level 3"}));
    EXPECT_EQ(run.experience->CurrentXP(), 10);
    EXPECT_EQ(run.StoredLevel(), 3);
}

TEST(ExperienceServiceTest, LevelZeroAndTheCapTakeNoExperience) {
    for (const int level : {0, 25}) {
        SCOPED_TRACE(level);
        LevelsRun run;
        if (level != 0) run.Stored(level, 0);
        run.Bootstrapped();
        run.experience->AddExperience(120);
        // The level is checked before the amount, so a negative gain is ignored here instead of
        // throwing.
        run.experience->AddExperience(-5);  // not even refused
        EXPECT_EQ(run.experience->Level(), level);
        EXPECT_EQ(run.experience->CurrentXP(), 0);
        EXPECT_TRUE(run.journal.empty());
        // At level 0 the early return comes before any write, so the key never appears. At level
        // 25 it exists only because the test stored it.
        EXPECT_EQ(run.store->HasKey(ExperienceService::CURRENTXP_KEY), level != 0);
        if (level != 0) {
            EXPECT_EQ(run.StoredXP(), 0);
        }
    }
}

TEST(ExperienceServiceTest, TargetsComeFromTheTableItsLastEntryBeyondItAndStayWithin800) {
    // The entries cover both ends of the clamp: 1000 reads as 800 and -20 as 0. Level 20 lies
    // beyond the five entries and takes the last one, 70.
    LevelsRun run(FakeRemoteConfig::Overrides{{"levelsExperience", "[0, 1000, 50, -20, 70]"}});
    run.Bootstrapped();
    // The target lookup is not part of the interface, hence the cast to the concrete class.
    const auto& service = static_cast<const ExperienceService&>(*run.experience);
    EXPECT_EQ(service.GetLevelTarget(1), 800);
    EXPECT_EQ(service.GetLevelTarget(2), 50);
    EXPECT_EQ(service.GetLevelTarget(3), 0);
    EXPECT_EQ(service.GetLevelTarget(4), 70);
    EXPECT_EQ(service.GetLevelTarget(20), 70);

    LevelsRun defaults;
    defaults.Bootstrapped();
    const auto& byDefault = static_cast<const ExperienceService&>(*defaults.experience);
    for (const auto& [level, target] :
         std::vector<std::pair<int, float>>{{1, 100}, {4, 500}, {5, 800}, {24, 800}})
        EXPECT_EQ(byDefault.GetLevelTarget(level), target) << level;
}

TEST(ExperienceServiceTest, TheGameFlowTutorialLiftsANewPlayerToLevelOneOnce) {
    LevelsRun run;
    run.Bootstrapped();
    EXPECT_EQ(run.experience->Level(), 0);
    run.bus->Fire<::Services::Tutorial::GameFlowTutorialCompleted>();
    EXPECT_EQ(run.experience->Level(), 1);
    EXPECT_EQ(run.experience->TargetXP(), 100);
    EXPECT_EQ(run.StoredLevel(), 1);
    EXPECT_EQ(run.journal, Journal{"level 1"});

    // The second signal finds the player at level 1 already, so the journal must not grow.
    run.bus->Fire<::Services::Tutorial::GameFlowTutorialCompleted>();
    EXPECT_EQ(run.experience->Level(), 1);
    EXPECT_EQ(run.journal, Journal{"level 1"});
}

// Each row gives the remote table, the stored level and experience and one gain, followed by
// whether the gain throws, the expected level, experience and journal, and a text the log must
// contain.
TEST(ExperienceServiceTest, BadGainsStoredValuesAndTablesNeverBreakTheLevels) {
    struct Case {
        const char* name;
        FakeRemoteConfig::Overrides remote;
        int storedLevel;
        float storedXP;
        float gain;
        bool throws;
        int level;
        float xp;
        Journal journal;
        const char* logged;  // nullptr: nothing in particular
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Journal zeroTargets;
    // With targets of 0, a gain of 5 passes through levels 1 to 24 without using any of it. That
    // gives 24 reports of 0 and then one level signal, and the cap ends the loop.
    for (int i = 1; i < 25; ++i) zeroTargets.push_back("xp 0");
    zeroTargets.push_back("level 25");
    // Two rows worth tracing: the huge gain at level 23 with 700 fills the missing 100, then the
    // 800 of level 24, and the rest is lost at 25. Experience of 300 against a target of 200
    // carries its surplus of 100 on, so a gain of 10 leaves 110 in level 3.
    const std::vector<Case> cases = {
        {"negative gain", {}, 3, 20, -1, true, 3, 20, {}, nullptr},
        {"NaN gain", {}, 3, 20, std::nanf(""), true, 3, 20, {}, nullptr},
        {"infinite gain", {}, 3, 20, kInf, true, 3, 20, {}, nullptr},
        {"huge gain stops at the cap",
         {},
         23,
         700,
         1e30f,
         false,
         25,
         0,
         {"xp 100", "xp 800", "level 25"},
         nullptr},
        {"targets of 0 stop at the cap",
         {{"levelsExperience", "[0, 0]"}},
         1,
         0,
         5,
         false,
         25,
         0,
         zeroTargets,
         nullptr},
        {"experience above a lowered target moves on",
         {},
         2,
         300,
         10,
         false,
         3,
         110,
         {"xp 0", "xp 110", "level 3"},
         nullptr},
        {"stored experience below 0", {}, 2, -40, 10, false, 2, 10, {"xp 10"}, "not a gain"},
        {"stored level above the cap", {}, 40, 0, 10, false, 25, 0, {}, "outside 0..25"},
        {"stored level below 0", {}, -3, 0, 10, false, 0, 0, {}, "outside 0..25"},
        {"unreadable table",
         {{"levelsExperience", "[0, 100"}},
         1,
         0,
         150,
         false,
         2,
         50,
         {"xp 100", "xp 50", "level 2"},
         "unreadable"},
        {"empty table",
         {{"levelsExperience", "[]"}},
         1,
         0,
         150,
         false,
         2,
         50,
         {"xp 100", "xp 50", "level 2"},
         "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before Bootstrap runs, because the warnings about stored values and the table
        // are logged there.
        engine::Log::Capture log;
        LevelsRun run(c.remote);
        run.Stored(c.storedLevel, c.storedXP).Bootstrapped();
        // The checks after this branch also run for refused gains, which shows that a throw leaves
        // level, experience and journal as they were.
        if (c.throws) {
            EXPECT_THROW(run.experience->AddExperience(c.gain), std::out_of_range);
        } else {
            run.experience->AddExperience(c.gain);
        }
        EXPECT_EQ(run.experience->Level(), c.level);
        EXPECT_EQ(run.experience->CurrentXP(), c.xp);
        EXPECT_LE(run.experience->CurrentXP(), std::max(run.experience->TargetXP(), c.xp));
        EXPECT_EQ(run.journal, c.journal);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        }
    }
}

}  // namespace
}  // namespace Game::Services::Experience
