/*
 * Runs the facade and Session together against a controllable clock and a store, and checks what a
 * recording module receives. Each session is a Start, a registration and an Initialize; stopping
 * and starting the same run keeps its store, which is how later sessions see the earlier number
 * and cohort date. Times are given as local wall time plus an offset, because the cohort is stored
 * in UTC while the reported values are local.
 */
#include "sdk/analytics/facade/Analytics.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "sdk/analytics/facade/Session.h"
#include "sdk/analytics/facade/Storage.h"
#include "sdk/analytics/testing/AnalyticsFakes.h"
#include "sdk/testing/SdkTestRun.h"

namespace TirvelSdk::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using Testing::RecordingModule;

// Reads the parts as if they were UTC, then takes the offset off. 2026-03-10 00:30 at offset 180
// becomes 2026-03-09 21:30 UTC. The parts must form a valid date, since the result is dereferenced
// directly.
std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int offsetMinutes) {
    return engine::DateTime::FromParts(year, month, day, hour, minute)->ToUnixMs() - offsetMinutes * 60'000LL;
}

// Each test gets its own run. The clock may be set before the run starts, and must be set before
// the session it should affect.
class AnalyticsFacadeTest : public ::testing::Test {
protected:
    // Starts a run with a fresh recorder registered, then the session.
    std::shared_ptr<RecordingModule> StartSession() {
        run.Start();
        auto module = std::make_shared<RecordingModule>();
        // Registration comes before Initialize, or the recorder would miss the session events and
        // properties.
        Analytics::RegisterAnalyticsModule(module);
        Analytics::Initialize();
        return module;
    }
    // The recorder returned is new, so it holds this session's calls and none from the earlier
    // ones.
    std::shared_ptr<RecordingModule> NextSession() {
        run.Stop();
        return StartSession();
    }
    void SetLocal(int year, int month, int day, int hour, int minute, int offsetMinutes) {
        run.App().clock().SetLocalOffsetMinutes(offsetMinutes);
        run.App().clock().SetUtcNowUnixMs(UtcMs(year, month, day, hour, minute, offsetMinutes));
    }

    TirvelSdk::Testing::SdkTestRun run;
};

// Day 69 is 31 + 28 + 10. March 10 is a Tuesday, so the week is taken from Friday the 13th, day
// 72: (72 - 5 + 10) / 7 = 11.
TEST_F(AnalyticsFacadeTest, FirstSecondAndThirdSessions) {
    SetLocal(2026, 3, 10, 9, 0, 0);
    auto first = StartSession();
    ASSERT_EQ(first->events.size(), 2u);
    EXPECT_EQ(first->events[0].category + "_" + first->events[0].action, "session_first");
    // The cohort values are numbers, apart from the date, while the two session values are text.
    EXPECT_EQ(first->events[0].parameters, (Json{{"cohort_day", 69},
                                                 {"cohort_week", 11},
                                                 {"cohort_month", 3},
                                                 {"cohort_year", 2026},
                                                 {"cohort_date", "2026-03-10"},
                                                 {"session_number", "1"},
                                                 {"retention_day", "0"}}));
    EXPECT_EQ(first->events[1].category + "_" + first->events[1].action, "session_started");
    EXPECT_EQ(first->events[1].parameters, (Json{{"session_number", "1"}, {"retention_day", "0"}}));
    // session_number appears twice: first as the number Session sets, then as text, because
    // TrackEvent added it to the cohort object before that object was sent as properties.
    const std::vector<std::pair<std::string, Json>> props = {
        {"session_number", 1}, {"cohort_day", 69},         {"cohort_week", 11},    {"cohort_month", 3},
        {"cohort_year", 2026}, {"cohort_date", "2026-03-10"}, {"session_number", "1"}, {"retention_day", "0"}};
    EXPECT_EQ(first->properties, props);
    EXPECT_EQ(run.Store().GetInt(Storage::GetKey("SESSION_NUMBER")), 1);
    EXPECT_EQ(run.Store().GetString(Storage::GetKey("COHORT_DATE")), std::to_string(UtcMs(2026, 3, 10, 9, 0, 0)));

    // Dates are compared, not hours: from the 10th to the 12th is 2, whatever the time of day.
    run.App().clock().SetUtcNowUnixMs(UtcMs(2026, 3, 12, 23, 0, 0));
    auto second = NextSession();
    ASSERT_EQ(second->events.size(), 1u);
    EXPECT_EQ(second->events[0].action, "started");
    EXPECT_EQ(second->events[0].parameters, (Json{{"session_number", "2"}, {"retention_day", "2"}}));

    // The clock has not moved, yet the number still rises: it counts runs, not days. Past the
    // first session no cohort properties are sent.
    auto third = NextSession();
    ASSERT_EQ(third->events.size(), 1u);
    EXPECT_EQ(third->events[0].parameters["session_number"], "3");
    EXPECT_EQ(third->properties, (std::vector<std::pair<std::string, Json>>{{"session_number", 3}}));
    EXPECT_EQ(run.Store().GetInt(Storage::GetKey("SESSION_NUMBER")), 3);
}

// The time parts are local and offset is in minutes east of UTC. Month and year have no expected
// fields, as they must equal the input's, even where the week belongs to another year.
struct CohortCase {
    const char* name;
    int year, month, day, hour, minute, offset;
    int cohortDay, cohortWeek;
    const char* date;
};

// The week cases sit at year ends. Sunday 2023-01-01 computes to week 0 and so takes the last week
// of 2022, 52; Monday 2024-12-30 moves to Thursday 2025-01-02 and gives 1. In the offset cases the
// UTC dates are March 9 and March 11, while the cohort must stay on March 10.
TEST_F(AnalyticsFacadeTest, CohortValuesOfTheFirstSessionInLocalTime) {
    const CohortCase cases[] = {
        {"Sunday 2023-01-01 is in the last week of 2022", 2023, 1, 1, 12, 0, 0, 1, 52, "2023-01-01"},
        {"Thursday 2026-01-01 is in week 1", 2026, 1, 1, 12, 0, 0, 1, 1, "2026-01-01"},
        {"Monday 2024-12-30 is in week 1 of 2025", 2024, 12, 30, 8, 0, 0, 365, 1, "2024-12-30"},
        {"Sunday 2021-01-03 is in week 53 of 2020", 2021, 1, 3, 8, 0, 0, 3, 53, "2021-01-03"},
        {"east of UTC just after local midnight", 2026, 3, 10, 0, 30, 180, 69, 11, "2026-03-10"},
        {"west of UTC late in the evening", 2026, 3, 10, 23, 30, -300, 69, 11, "2026-03-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run of its own makes each case a first session; with a shared store the second case
        // would be session 2 and carry no cohort values.
        TirvelSdk::Testing::SdkTestRun fresh;
        fresh.App().clock().SetLocalOffsetMinutes(c.offset);
        fresh.App().clock().SetUtcNowUnixMs(UtcMs(c.year, c.month, c.day, c.hour, c.minute, c.offset));
        fresh.Start();
        auto module = std::make_shared<RecordingModule>();
        Analytics::RegisterAnalyticsModule(module);
        Analytics::Initialize();
        ASSERT_FALSE(module->events.empty());
        const Json& p = module->events[0].parameters;
        EXPECT_EQ(p["cohort_day"], c.cohortDay);
        EXPECT_EQ(p["cohort_week"], c.cohortWeek);
        EXPECT_EQ(p["cohort_month"], c.month);
        EXPECT_EQ(p["cohort_year"], c.year);
        EXPECT_EQ(p["cohort_date"], c.date);
    }
}

TEST_F(AnalyticsFacadeTest, RetentionDayCountsFromTheStoredUtcDateToTodaysLocalDate) {
    // First session at 00:30 local, three hours east of UTC: the stored UTC date is the day before.
    SetLocal(2026, 3, 10, 0, 30, 180);
    StartSession();
    SetLocal(2026, 3, 10, 20, 0, 180);
    auto sameDay = NextSession();
    // Both sessions fall on March 10 local time, but the stored UTC date is March 9, so the count
    // is 10 - 9 = 1.
    EXPECT_EQ(sameDay->events[0].parameters["retention_day"], "1");

    // February 1 lies 36 days before the stored March 9; the negative count is clamped to 0.
    SetLocal(2026, 2, 1, 12, 0, 180);  // the clock set back before the cohort
    engine::Log::Capture log;
    auto setBack = NextSession();
    EXPECT_EQ(setBack->events[0].parameters["retention_day"], "0");

    // An unreadable date costs the retention day alone: the run still counts as session 4, and a
    // warning is logged.
    run.Store().SetString(Storage::GetKey("COHORT_DATE"), "not a number");
    auto unreadable = NextSession();
    EXPECT_EQ(unreadable->events[0].parameters["retention_day"], "0");
    EXPECT_EQ(unreadable->events[0].parameters["session_number"], "4");
    EXPECT_TRUE(log.Contains("cohort date"));
}

// The throwing module is registered between two working ones, so the last one proves that delivery
// goes on after a failure.
TEST_F(AnalyticsFacadeTest, SessionValuesOverwriteTheCallersAndABrokenModuleDoesNotStopTheOthers) {
    auto module = StartSession();
    auto broken = std::make_shared<RecordingModule>();
    broken->throws = true;
    auto last = std::make_shared<RecordingModule>();
    Analytics::RegisterAnalyticsModule(broken);
    Analytics::RegisterAnalyticsModule(last);

    engine::Log::Capture log;
    Json parameters = {{"session_number", "x"}, {"item", "soap"}};
    Analytics::TrackEvent("hygiene", "washing_opened", parameters);
    // session_number keeps its place at the front with the new value, and retention_day is
    // appended to the caller's own object.
    EXPECT_EQ(parameters, (Json{{"session_number", "1"}, {"item", "soap"}, {"retention_day", "0"}}));
    Analytics::TrackEvent("app", "quit");
    Analytics::SetUserProperty("balance", 12);

    for (const auto& m : {module, last}) {
        ASSERT_GE(m->events.size(), 2u);
        // Counted from the back, because the first recorder also holds the session events while
        // the last one does not.
        EXPECT_EQ(m->events[m->events.size() - 2].parameters, parameters);
        EXPECT_EQ(m->events.back().parameters, (Json{{"session_number", "1"}, {"retention_day", "0"}}));
        EXPECT_EQ(m->properties.back(), (std::pair<std::string, Json>{"balance", 12}));
    }
    // One error per call from the broken module: two events and one property.
    EXPECT_EQ(log.Count("error"), 3);
}

}  // namespace
}  // namespace TirvelSdk::Analytics
