/*
 * Plays whole runs of the app over one in-memory store and checks levels, modifiers, log lines and
 * saved JSON. The fixture starts a run at a chosen wall-clock time, and leaving it writes the
 * packages and notes when it was left, so the next start can count the time away from there. Tests
 * set levels directly, move time by frames or by the clock alone, and compare with rates worked
 * out by hand. Two small modifier classes stand in where a test needs one that expires or one that
 * adds another during the frame walk.
 */
#include "pet/needs/PropertiesService.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "pet/needs/AbstractPropertyModifier.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/ContinuousSatietyModifier.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IModifierByTime.h"
#include "pet/needs/ModifiersTags.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::Properties {
namespace {

using namespace Game::Properties;
using Game::Properties::Testing::FakeRemoteConfig;
using Game::Properties::Testing::PropertiesTestRun;

constexpr std::int64_t kMinuteMs = 60'000;

// The two iterators select vector's range constructor, which builds each string from its
// string_view explicitly; there is no implicit conversion between the two.
std::vector<std::string> Tags(std::initializer_list<std::string_view> tags) {
    return {tags.begin(), tags.end()};
}

// Counts matches that do not overlap, since the search goes on behind the last match. The searched
// text must not be empty, or the position would never advance.
int Occurrences(const std::string& text, std::string_view what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The cast is to a reference, so a modifier without a rate by time throws std::bad_cast and fails
// the test instead of yielding a made-up rate.
float RateOf(const std::shared_ptr<IPropertyModifier>& modifier) {
    return dynamic_cast<IModifierByTime&>(*modifier).DiffBySecond();
}

// The braces in the tests fill these by position: energy comes fourth and washing last. The
// modifier list is ordered differently, with the energy drain at index 4.
struct Levels {
    float mood, satiety, cleaning, energy, washing;
};

// Runs of the app over one store, one after another, as the player closes and reopens it.
class PropertiesServiceTest : public ::testing::Test {
protected:
    // A run still open is left first, so its packages are written before the new one reads the
    // store. lastQuit is empty on a first run and otherwise holds the local time at which the
    // previous run was left.
    PropertiesTestRun& Start(std::int64_t atUnixMs, FakeRemoteConfig::Overrides remote = {}) {
        if (run) Leave();
        run.emplace(store, atUnixMs, std::move(remote), lastQuit);
        run->service->Bootstrap();
        return *run;
    }
    // Leaving the app writes the packages.
    void Leave() {
        // Both times are read while the run still exists, as its clock goes with it. The local
        // time is handed to the next run as the last quit; the UTC time is the base from which
        // Restart counts.
        lastQuit = run->LocalNow();
        leftAtUnixMs = run->UtcNowUnixMs();
        run->Focus(false);
        run.reset();
    }
    // Leaves before working out the start time, because Leave is what updates leftAtUnixMs. Half a
    // minute away adds 30,000 ms, and a negative number starts the next run before the last one
    // ended, like a clock set back.
    PropertiesTestRun& Restart(double minutesAway, FakeRemoteConfig::Overrides remote = {}) {
        if (run) Leave();
        return Start(leftAtUnixMs + static_cast<std::int64_t>(minutesAway * kMinuteMs), std::move(remote));
    }
    // A new store, and no earlier run.
    void Reinstall() {
        // Dropped without Leave, so the old run is not asked to save. With lastQuit cleared as
        // well, the next Start looks like the first one ever.
        run.reset();
        lastQuit.reset();
        store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    }
    void SetLevels(const Levels& levels) {
        Set<MoodProperty>(levels.mood);
        Set<SatietyProperty>(levels.satiety);
        Set<CleaningProperty>(levels.cleaning);
        Set<EnergyProperty>(levels.energy);
        Set<WashingProperty>(levels.washing);
    }
    template <class T>
    void Set(float level) {
        auto property = run->Get<T>();
        // UpdateLevelValue takes a change and not a target, so the difference is passed: going
        // from 0.9 to 0.5 sends -0.4.
        property->UpdateLevelValue(level - property->Level().Value());
    }
    template <class T>
    float Level() {
        return run->Get<T>()->Level().Value();
    }
    void ExpectLevels(const Levels& expected, const std::string& name) {
        EXPECT_NEAR(Level<MoodProperty>(), expected.mood, 1e-4) << name << ": mood";
        EXPECT_NEAR(Level<SatietyProperty>(), expected.satiety, 1e-4) << name << ": satiety";
        EXPECT_NEAR(Level<CleaningProperty>(), expected.cleaning, 1e-4) << name << ": cleaning";
        EXPECT_NEAR(Level<EnergyProperty>(), expected.energy, 1e-4) << name << ": energy";
        EXPECT_NEAR(Level<WashingProperty>(), expected.washing, 1e-4) << name << ": washing";
        // Hygiene has no expected level of its own: in these tests it has to equal washing.
        EXPECT_NEAR(Level<HygieneProperty>(), expected.washing, 1e-4) << name << ": hygiene";
    }
    // Tagged like a sleep the player started: it is saved with the other modifiers, counts for the
    // time away at the next start, and is then removed by Bootstrap because of DestroyOnRestart.
    // The rate is a fraction of the range per second, not a percentage.
    std::shared_ptr<IPropertyModifier> AddSleep(float energyPerSecond) {
        auto sleep = std::make_shared<ContinuousEnergyModifier>(
            energyPerSecond, Tags({ModifiersTags::Sleeping, ModifiersTags::DestroyOnRestart}));
        run->service->AddPropertyModifier(sleep);
        return sleep;
    }

    // Held by the fixture and not just by the run, so what one run wrote is there for the next.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::optional<PropertiesTestRun> run;
    std::optional<engine::DateTime> lastQuit;
    std::int64_t leftAtUnixMs = PropertiesTestRun::kFirstStart;
};

TEST_F(PropertiesServiceTest, AFirstRunStartsFromTheFirstRunLevelsAndDrainsEveryFrame) {
    auto& first = Start(PropertiesTestRun::kFirstStart);
    // The five numbers are mood, satiety, cleaning, energy and washing. Mood starts empty, so
    // tests that need to see it fall raise it first.
    ExpectLevels({0.0f, 0.9f, 1.0f, 0.5f, 1.0f}, "first run");
    const auto& set = first.service->PropertiesSet();
    // An assert and not an expect, since the lines below index into the set.
    ASSERT_EQ(set.Count(), 6);
    EXPECT_EQ(set[0]->ClassName(), "MoodProperty");
    EXPECT_EQ(set[4]->ClassName(), "WashingProperty");
    EXPECT_EQ(set[5]->ClassName(), "HygieneProperty");

    const auto& modifiers = first.service->PropertiesModifiers();
    // One fewer than the needs in the set, as hygiene has no drain.
    ASSERT_EQ(modifiers.size(), 5u);
    EXPECT_EQ(modifiers[0]->Tags(), Tags({ModifiersTags::MoodBase}));
    // From full to empty in 3600 seconds, that is 60 minutes; the energy drain below takes 10800
    // seconds, or 180 minutes.
    EXPECT_FLOAT_EQ(RateOf(modifiers[0]), -1.0f / 3600);
    EXPECT_EQ(modifiers[4]->Tags(), Tags({ModifiersTags::EnergyBase}));
    EXPECT_FLOAT_EQ(RateOf(modifiers[4]), -1.0f / 10800);

    // The first frame starts the count; the next 60 seconds of frames drain 60 seconds' worth.
    first.testApp.Frame();
    first.testApp.Seconds(60);
    // Satiety goes from 0.9 to about 0.8833 and energy from 0.5 to about 0.4944. Mood is at 0
    // already and must not fall below it.
    ExpectLevels({0.0f, 0.9f - 60.0f / 3600, 1.0f - 60.0f / 3600, 0.5f - 60.0f / 10800, 1.0f - 60.0f / 3600},
                 "after a minute");
}

TEST_F(PropertiesServiceTest, TimeAwayIsAppliedAtTheNextStart) {
    struct Case {
        std::string name;
        FakeRemoteConfig::Overrides remote;  // of the second run
        double minutesAway;
        // Adds a sleep modifier in the first run, which then goes through the save.
        bool putToSleep;
        Levels before;
        Levels after;
    };
    // The energy lost in ten minutes at the default rate, about 0.0556.
    const float energyDrain10 = 600.0f / 10800;
    // Half an hour is 1800 seconds: 1800/3600 takes 0.5 from the hourly needs and 1800/10800 takes
    // about 0.1667 from energy. Two hours would take 0.667 from an energy of 0.5, so it stops at
    // 0. With ten minutes of sleep, energy ends at 0.5 - 0.0556 + 0.306, about 0.7504.
    const std::vector<Case> cases = {
        {"half an hour at the default rates",
         {},
         30,
         false,
         {1, 1, 1, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.5f - 1800.0f / 10800, 0.5f}},
        {"two hours empty everything but energy's remainder",
         {},
         120,
         false,
         {1, 1, 1, 0.5f, 1},
         {0, 0, 0, 0, 0}},
        {"with the previous run's rates, not this run's",
         {{"moodFullDrainDuration", 30}},
         30,
         false,
         {1, 1, 1, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.5f - 1800.0f / 10800, 0.5f}},
        {"a clock set back counts as no time away",
         {},
         -12,
         false,
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"a clock set back sleeps no energy in either",
         {{"isAutoSleepOnExit", true}},
         -12,
         false,
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        // 0.051 percent per second for 600 seconds after the energy drain of the same time.
        {"the sleep rule",
         {{"isAutoSleepOnExit", true}},
         10,
         false,
         {1, 1, 1, 0.5f, 1},
         {1 - 600.0f / 3600, 1 - 600.0f / 3600, 1 - 600.0f / 3600, 0.5f - energyDrain10 + 0.306f,
          1 - 600.0f / 3600}},
        {"the sleep rule with an empty sleep list",
         {{"isAutoSleepOnExit", true}, {"sleepBySecondImpact", "[]"}},
         10,
         false,
         {1, 1, 1, 0.5f, 1},
         {1 - 600.0f / 3600, 1 - 600.0f / 3600, 1 - 600.0f / 3600, 0.5f - energyDrain10, 1 - 600.0f / 3600}},
        // The stored sleep applies once; the sleep rule does not add its own on top.
        {"a pet put to sleep before leaving, with the sleep rule",
         {{"isAutoSleepOnExit", true}},
         10,
         true,
         {1, 1, 1, 0.5f, 1},
         {1 - 600.0f / 3600, 1 - 600.0f / 3600, 1 - 600.0f / 3600, 0.5f - energyDrain10 + 0.306f,
          1 - 600.0f / 3600}},
        {"a pet put to sleep before leaving, without the sleep rule",
         {},
         10,
         true,
         {1, 1, 1, 0.5f, 1},
         {1 - 600.0f / 3600, 1 - 600.0f / 3600, 1 - 600.0f / 3600, 0.5f - energyDrain10 + 0.306f,
          1 - 600.0f / 3600}},
    };
    for (const auto& c : cases) {
        Reinstall();
        Start(PropertiesTestRun::kFirstStart);
        SetLevels(c.before);
        // The same 0.051 percent per second as the sleep rule applies, written as a fraction. Over
        // 600 seconds it adds 0.306, so a case where both were counted would be off by that much.
        if (c.putToSleep) AddSleep(0.051f / 100);

        // Opened after the first run has started, so the log holds the leaving of that run and the
        // start of the next.
        engine::Log::Capture log;
        auto& next = Restart(c.minutesAway, c.remote);
        ExpectLevels(c.after, c.name);
        EXPECT_TRUE(log.Contains("Properties before applying modefiers")) << c.name;
        EXPECT_TRUE(log.Contains("ApplyAllModifiers complete, after apply")) << c.name;
        // Exactly one warning for a clock set back, also in the case with the sleep rule on, where
        // the drains and the sleep both have to treat the time away as none.
        EXPECT_EQ(Occurrences(log.All(), "the needs count no time away"), c.minutesAway < 0 ? 1 : 0) << c.name;
        const bool sleepRule = c.remote.contains("isAutoSleepOnExit");
        // The rule gives way only when it is on and a stored sleep was found; either one alone
        // must not log this.
        EXPECT_EQ(log.Contains("Abort sleep calculation, since user manually ended session with sleep state"),
                  sleepRule && c.putToSleep)
            << c.name;
        // Whoever slept wakes up at the start, and this run's remote rates drain from now on.
        EXPECT_TRUE(next.service->GetPropertyModifiers({ModifiersTags::Sleeping}).empty()) << c.name;
        const auto mood = next.service->GetPropertyModifiers({ModifiersTags::MoodBase});
        ASSERT_EQ(mood.size(), 1u) << c.name;
        // A remote value of 30 minutes gives -1/1800. It holds from this start on, although the
        // time away in the same case was counted at the stored -1/3600.
        EXPECT_FLOAT_EQ(RateOf(mood[0]),
                        c.remote.contains("moodFullDrainDuration") ? -1.0f / 1800 : -1.0f / 3600)
            << c.name;
        // The base drains were replaced and not added to, and the sleep is gone, so five remain.
        EXPECT_EQ(next.service->PropertiesModifiers().size(), 5u) << c.name;
    }
}

TEST_F(PropertiesServiceTest, TheSleepRuleAlsoCountsFromTheLastFocusLossOfThisRun) {
    Start(PropertiesTestRun::kFirstStart);
    auto& second = Restart(0, {{"isAutoSleepOnExit", true}});
    // Low enough that both sleeps fit below the maximum: 0.2 + 0.306 + 0.459 is 0.965. A level
    // that reached 1 would hide a wrong amount.
    Set<EnergyProperty>(0.2f);
    second.Focus(false);
    // Only the wall clock moves, so the base drains (which count real time at the next frame) stay out.
    second.testApp.clock().SetUtcNowUnixMs(second.UtcNowUnixMs() + 10 * kMinuteMs);
    second.Focus(true);
    // 600 seconds at 0.00051 per second make 0.306.
    EXPECT_NEAR(Level<EnergyProperty>(), 0.2f + 0.306f, 1e-4);

    // The loss is kept: a second regain counts from it again.
    second.testApp.clock().SetUtcNowUnixMs(second.UtcNowUnixMs() + 5 * kMinuteMs);
    second.Focus(true);
    // Fifteen minutes have passed since the loss, not five, so 900 seconds at 0.00051 add 0.459 on
    // top of the 0.506 reached before.
    EXPECT_NEAR(Level<EnergyProperty>(), 0.506f + 0.459f, 1e-4);
}

TEST_F(PropertiesServiceTest, AnUnreadableSleepListLogsAnErrorAndSleepsNot) {
    Start(PropertiesTestRun::kFirstStart);
    Set<EnergyProperty>(0.5f);
    engine::Log::Capture log;
    // The JSON breaks off where the impact should follow, so it cannot be parsed. That differs
    // from the empty list \"[]\" in the cases above, which is valid and simply names no need.
    Restart(10, {{"isAutoSleepOnExit", true}, {"sleepBySecondImpact", "[{\"type\": 3, \"impact\": "}});
    // Only the drain of 600 seconds shows, leaving about 0.4444; the start goes on despite the
    // unreadable list.
    EXPECT_NEAR(Level<EnergyProperty>(), 0.5f - 600.0f / 10800, 1e-4);
    EXPECT_GE(log.Count("error"), 1);
    EXPECT_TRUE(log.Contains("sleepBySecondImpact"));
}

TEST_F(PropertiesServiceTest, ALostPackageStartsOnlyItsOwnPartAfresh) {
    // Without the stored rates no time away can be applied; the levels stay and the base drains come back.
    Start(PropertiesTestRun::kFirstStart);
    // All full, so any drain wrongly applied after the loss would show.
    SetLevels({1, 1, 1, 1, 1});
    AddSleep(0.01f);
    Leave();
    // Deleted only after Leave, which writes both packages; deleted earlier, the key would be back
    // before the restart.
    store->DeleteKey("savedKeys/Modifiers");
    Restart(30);
    ExpectLevels({1, 1, 1, 1, 1}, "Modifiers lost");
    // The added sleep was in the lost package, so just the five base drains are there.
    EXPECT_EQ(run->service->PropertiesModifiers().size(), 5u);

    // The needs start at their first-run levels and the stored drains count the 30 minutes away.
    Reinstall();
    Start(PropertiesTestRun::kFirstStart);
    SetLevels({1, 1, 1, 1, 1});
    Leave();
    store->DeleteKey("savedKeys/Properties");
    Restart(30);
    // The first-run levels less 1800 seconds of drain: satiety 0.9 - 0.5, energy 0.5 - 0.1667, and
    // mood stays at 0. It shows that the stored modifiers act on the newly made needs.
    ExpectLevels({0.0f, 0.4f, 0.5f, 0.5f - 1800.0f / 10800, 0.5f}, "Properties lost");
    EXPECT_EQ(run->service->PropertiesModifiers().size(), 5u);
}

TEST_F(PropertiesServiceTest, TheSavedPackagesHoldTheDocumentedMembers) {
    auto& first = Start(PropertiesTestRun::kFirstStart);
    // The first frame only starts the count; the second one drains, so the saved level differs
    // from the first-run level.
    first.testApp.Frames(2);
    // Saves without ending the run, so the live level can still be compared with the stored one
    // below.
    first.Focus(false);
    const auto properties = nlohmann::json::parse(store->GetString("savedKeys/Properties", "{}"));
    EXPECT_EQ(properties["$type"], "SaveContainer<List<AbstractProperty>>");
    const auto& stored = properties["Item"]["$values"];
    ASSERT_EQ(stored.size(), 5u);  // hygiene is derived, never stored
    EXPECT_EQ(stored[1]["$type"], "SatietyProperty");
    EXPECT_FLOAT_EQ(stored[1]["level"]["Value"].get<float>(), Level<SatietyProperty>());

    const auto modifiers = nlohmann::json::parse(store->GetString("savedKeys/Modifiers", "{}"));
    const auto& drains = modifiers["Item"]["$values"];
    ASSERT_EQ(drains.size(), 5u);
    EXPECT_EQ(drains[0]["$type"], "ContinuousMoodModifier");
    // Compared with the written-out text and not with the ModifiersTags constant, so a change to
    // the stored form of the tag is noticed here.
    EXPECT_EQ(drains[0]["_tags"], nlohmann::json::parse(R"(["MT/MOOD_BASE"])"));
    EXPECT_FLOAT_EQ(drains[0]["_diffBySecond"].get<float>(), -1.0f / 3600);
    // Frames ran before the save, so the stored time has moved on from zero.
    EXPECT_GT(drains[0]["_prevModifyTime"].get<float>(), 0.0f);
    EXPECT_TRUE(drains[0]["property"]["level"].contains("Value"));
}

TEST_F(PropertiesServiceTest, ADrainDurationThatMakesNoDrainFallsBackToTheDefault) {
    struct Case {
        const char* name;
        nlohmann::ordered_json value;
    };
    // Zero minutes would make an infinite rate, a negative duration would fill the need instead of
    // draining it, and text gives no number at all.
    const std::vector<Case> cases = {{"zero", 0}, {"negative", -30}, {"not a number", "soon"}};
    for (const auto& c : cases) {
        Reinstall();
        engine::Log::Capture log;
        auto& first = Start(PropertiesTestRun::kFirstStart,
                            {{"moodFullDrainDuration", c.value}, {"energyFullDrainDuration", c.value}});
        EXPECT_TRUE(log.Contains("moodFullDrainDuration")) << c.name;
        EXPECT_TRUE(log.Contains("energyFullDrainDuration")) << c.name;
        // The fallback belongs to the key: 60 minutes for mood here, 180 for energy below.
        EXPECT_FLOAT_EQ(RateOf(first.service->GetPropertyModifiers({ModifiersTags::MoodBase})[0]),
                        -1.0f / 3600)
            << c.name;
        EXPECT_FLOAT_EQ(RateOf(first.service->GetPropertyModifiers({ModifiersTags::EnergyBase})[0]),
                        -1.0f / 10800)
            << c.name;
        // Mood starts at 0 on a first run, where no drain could be seen.
        Set<MoodProperty>(1);
        first.testApp.Frames(3);
        // Of the three frames the first starts the count and two drain, 2/60 of a second at 1/3600
        // per second. That is about 0.0000093, hence the tolerance of 1e-6.
        EXPECT_NEAR(Level<MoodProperty>(), 1 - 2.0f / 60 / 3600, 1e-6) << c.name;
        // An immediate restart applies an interval of zero, which an infinite rate would turn into NaN.
        Restart(0, {{"moodFullDrainDuration", c.value}, {"energyFullDrainDuration", c.value}});
        EXPECT_NEAR(Level<MoodProperty>(), 1 - 2.0f / 60 / 3600, 1e-6) << c.name;
        Leave();
        // Only finite numbers can be stored: the package was written, with the default rates.
        const auto saved = nlohmann::json::parse(store->GetString("savedKeys/Modifiers", "{}"));
        ASSERT_EQ(saved["Item"]["$values"].size(), 5u) << c.name;
        EXPECT_FLOAT_EQ(saved["Item"]["$values"][0]["_diffBySecond"].get<float>(), -1.0f / 3600) << c.name;
        // Replacing all five drains in turn at the restart keeps their order, so energy is still
        // at index 4.
        EXPECT_FLOAT_EQ(saved["Item"]["$values"][4]["_diffBySecond"].get<float>(), -1.0f / 10800) << c.name;
        // Two unusable keys in each of two starts make four; a further warning from anywhere fails
        // the test as well.
        EXPECT_EQ(log.Count("warning"), 4) << c.name << "\n" << log.All();
    }
}

// A modifier that takes 0.1 each frame and dies after a given number of frames.
class ExpiringMoodModifier final : public AbstractPropertyModifier<MoodProperty> {
public:
    // The count has to be at least 1 for the modifier to outlive its first frame; even with 1 it
    // is applied once, because Tick asks IsAlive after Modify.
    explicit ExpiringMoodModifier(int frames, std::vector<std::string> tags = {})
        : AbstractPropertyModifier(std::move(tags)), framesLeft(frames) {}
    void Modify() override {
        ++applied;
        --framesLeft;
        // Skipped while the modifier is not bound to a need; AddPropertyModifier does the binding.
        if (property) property->UpdateLevelValue(-0.1f);
    }
    bool IsAlive() const override { return framesLeft > 0; }

    int framesLeft;
    // Counts calls of Modify, so a test can tell how many frames reached it, whatever the level
    // does.
    int applied = 0;
};

TEST_F(PropertiesServiceTest, ModifiersAreAddedFoundReplacedRemovedAndExpire) {
    auto& first = Start(PropertiesTestRun::kFirstStart);
    auto& service = *first.service;
    Set<MoodProperty>(1);

    // Added: bound to the live property and applied from the next frame.
    auto expiring =
        std::make_shared<ExpiringMoodModifier>(2, Tags({"TEST/EXPIRING", ModifiersTags::Sleeping}));
    service.AddPropertyModifier(expiring);
    // The same object as the live need, not a copy, or its changes would never reach the pet.
    EXPECT_EQ(expiring->Property(), first.Get<MoodProperty>());
    EXPECT_EQ(service.GetPropertyModifiers({"TEST/EXPIRING", ModifiersTags::Sleeping}).size(), 1u);
    // The modifier has the first tag but not the second, and a search wants all of them. The next
    // line shows that tags are compared with their case.
    EXPECT_TRUE(service.GetPropertyModifiers({"TEST/EXPIRING", ModifiersTags::DestroyOnRestart}).empty());
    EXPECT_TRUE(service.GetPropertyModifiers({"test/expiring"}).empty());
    // No tags match everything: the five base drains and the expiring one.
    EXPECT_EQ(service.GetPropertyModifiers({}).size(), 6u);

    // Expired: applied on the frame it dies, then gone.
    first.testApp.Frames(3);
    // Three frames ran but it was made for two: it is applied on the second, found dead right
    // after, and removed before the third.
    EXPECT_EQ(expiring->applied, 2);
    EXPECT_TRUE(service.GetPropertyModifiers({"TEST/EXPIRING"}).empty());

    // Removed: that very object only, and a snapshot can be removed from while walked.
    auto sleepA = AddSleep(0.001f);
    // Same rate and tags as the first sleep, so only identity tells them apart.
    auto sleepB = AddSleep(0.001f);
    for (const auto& modifier : service.GetPropertyModifiers({ModifiersTags::Sleeping}))
        EXPECT_TRUE(service.RemovePropertyModifier(modifier));
    // Already taken out in the loop, so a second removal reports false and changes nothing.
    EXPECT_FALSE(service.RemovePropertyModifier(sleepA));
    EXPECT_EQ(service.PropertiesModifiers().size(), 5u);

    // Replaced at the next start: only the first modifier of each base tag; a duplicate keeps running.
    service.AddPropertyModifier(
        std::make_shared<ContinuousSatietyModifier>(-0.5f, Tags({ModifiersTags::SatietyBase})));
    // Ends the first run, so the references taken from it above must not be used from here on.
    // With no time away, the fast drain of -0.5 per second has nothing to count.
    auto& second = Restart(0, {{"satietyFullDrainDuration", 120}});
    const auto satiety = second.service->GetPropertyModifiers({ModifiersTags::SatietyBase});
    ASSERT_EQ(satiety.size(), 2u);
    // The duplicate was added behind the original drain. The restart removes the first one found,
    // the original, and puts the new drain at the end, so the duplicate now comes first.
    EXPECT_FLOAT_EQ(RateOf(satiety[0]), -0.5f);
    // 120 minutes are 7200 seconds.
    EXPECT_FLOAT_EQ(RateOf(satiety[1]), -1.0f / 7200);
    EXPECT_EQ(satiety[0]->PropertyType(), engine::TypeIdOf<SatietyProperty>());
    // The duplicate came back from the save and has to act on this run's need, not on one
    // belonging to the stored text or the run before.
    EXPECT_EQ(std::static_pointer_cast<ContinuousSatietyModifier>(satiety[0])->Property(),
              second.Get<SatietyProperty>());
}

// Adds a second modifier from inside its first frame.
class SpawningModifier final : public AbstractPropertyModifier<MoodProperty> {
public:
    // Keeps a plain reference, so the service has to outlive this modifier's last frame.
    SpawningModifier(IPropertiesService& service, std::shared_ptr<ExpiringMoodModifier> child)
        : service(service), child(std::move(child)) {}
    void Modify() override {
        // The exchange empties the member before the add, so later frames add nothing. The push
        // may reallocate the very list that Tick is walking, which is why Tick goes by index and
        // holds its own pointer to the running modifier.
        if (child) service.AddPropertyModifier(std::exchange(child, nullptr));
    }
    bool IsAlive() const override { return true; }

    IPropertiesService& service;
    std::shared_ptr<ExpiringMoodModifier> child;
};

TEST_F(PropertiesServiceTest, AModifierAddedDuringTheFrameWalkRunsInThatFrame) {
    auto& first = Start(PropertiesTestRun::kFirstStart);
    // Five frames of life, so the child cannot expire within the single frame tested.
    auto child = std::make_shared<ExpiringMoodModifier>(5);
    first.service->AddPropertyModifier(std::make_shared<SpawningModifier>(*first.service, child));
    first.testApp.Frame();
    // The child went to the end of the list, and Tick reads the length anew at each step, so it
    // still gets its turn. A length read once before the walk would give 0 here.
    EXPECT_EQ(child->applied, 1);
    EXPECT_FALSE(first.service->PropertiesModifiers().empty());
}

TEST_F(PropertiesServiceTest, DrainingAndFillingTimesFollowTheTotalRate) {
    auto& first = Start(PropertiesTestRun::kFirstStart);
    auto& service = *first.service;
    // No frame runs in this test and the clock is not moved, so the dates below can be compared
    // with this one exactly.
    const auto now = first.LocalNow();
    engine::DateTime date;

    Set<EnergyProperty>(0.25f);
    EXPECT_TRUE(service.TryGetPropertyDrainingTime<EnergyProperty>(date));
    // 0.25 divided by 1/10800 per second is 2700 seconds.
    EXPECT_NEAR(date.TotalSecondsSince(now), 2700, 0.01);
    EXPECT_FALSE(service.TryGetPropertyFillingTime<EnergyProperty>(date));
    // A refused question still writes the date: it is the current time, not the forecast left over
    // from the call before.
    EXPECT_EQ(date, now);

    // Asleep, the energy rises faster than it drains: 0.75 to go at 0.0005 - 1/10800 per second.
    AddSleep(0.0005f);
    EXPECT_FALSE(service.TryGetPropertyDrainingTime<EnergyProperty>(date));
    EXPECT_EQ(date, now);
    EXPECT_TRUE(service.TryGetPropertyFillingTime<EnergyProperty>(date));
    // The sum of both rates is about 0.000407 per second, so the missing 0.75 takes about 1841
    // seconds.
    EXPECT_NEAR(date.TotalSecondsSince(now), 0.75 / (0.0005 - 1.0 / 10800), 0.5);

    // Hygiene has no modifier: it is not moving.
    EXPECT_FALSE(service.TryGetPropertyDrainingTime<HygieneProperty>(date));
    // A rate so small that the need would empty after the calendar ends gives the last date.
    for (const auto& modifier : service.GetPropertyModifiers({ModifiersTags::MoodBase}))
        service.RemovePropertyModifier(modifier);
    // The base drain had to go first, since -1/3600 would swamp this rate in the sum. Alone it
    // needs about 1e30 seconds to empty a full need.
    service.AddPropertyModifier(std::make_shared<ContinuousMoodModifier>(-1e-30f));
    Set<MoodProperty>(1);
    EXPECT_TRUE(service.TryGetPropertyDrainingTime<MoodProperty>(date));
    EXPECT_EQ(date.ticks, engine::DateTime::MaxTicks);
}

TEST_F(PropertiesServiceTest, NothingTicksAndNothingIsReadableBeforeBootstrap) {
    // A run of its own instead of the fixture's, because Start would call Bootstrap at once.
    PropertiesTestRun early(store, PropertiesTestRun::kFirstStart);
    // The frames must pass quietly although there is no modifier list to walk yet.
    early.testApp.Frames(3);
    EXPECT_THROW(early.service->PropertiesSet(), std::logic_error);
    engine::DateTime date;
    // Unlike the getter above, a forecast does not throw: without a list the speed is 0, which
    // counts as not draining.
    EXPECT_FALSE(early.service->TryGetPropertyDrainingTime<MoodProperty>(date));
    // The early calls must leave nothing behind that keeps the later Bootstrap from working.
    early.service->Bootstrap();
    EXPECT_EQ(early.service->PropertiesSet().Count(), 6);
}

}  // namespace
}  // namespace Game::Services::Properties
