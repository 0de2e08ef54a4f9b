/*
 * Works out the session values from what earlier runs stored and announces them. Initialize reads
 * through Storage, fills the shared State and then calls Analytics, which reads the State back
 * through GetSessionNumber and GetRetentionDay to stamp the events. Both values must therefore be
 * set before the first event goes out; until Initialize runs they are 0.
 */
#include "sdk/analytics/facade/Session.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/facade/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk::Analytics {
namespace {

// An app clock must be current whenever this is called, since the pointer is dereferenced
// directly.
const engine::IClock& Clock() {
    return *engine::App::CurrentClock();
}

// Monday 1 ... Sunday 7.
int IsoWeekday(const engine::DateTime& time) {
    const int day = static_cast<int>(time.GetDayOfWeek());
    return day == 0 ? 7 : day;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The number of weeks of an ISO week-numbering year: 53 when it starts on a Thursday, or on a Wednesday
// in a leap year.
int IsoWeeksInYear(int year) {
    const auto jan1 = engine::DateTime::FromParts(year, 1, 1);
    const int weekday = jan1 ? IsoWeekday(*jan1) : 1;
    // 2020 is a leap year starting on a Wednesday and has 53 weeks; 2022 starts on a Saturday and
    // has 52.
    return weekday == 4 || (weekday == 3 && IsLeap(year)) ? 53 : 52;
}

}  // namespace

Session::State& Session::GetState() {
    return Tirvel::State().Module<State>();
}

std::int32_t Session::GetSessionNumber() {
    return GetState()._sessionNumber;
}

std::int32_t Session::GetRetentionDay() {
    return GetState()._retentionDay;
}

int Session::GetIso8601WeekOfYear(const engine::DateTime& time) {
    // Monday to Wednesday share their week with the Thursday three days on, which decides the year.
    engine::DateTime day = time;
    const int weekday = IsoWeekday(time);
    if (weekday >= 1 && weekday <= 3) day = time.AddDays(3);
    // Monday 2024-12-30 has moved to Thursday 2025-01-02: (2 - 4 + 10) / 7 = 1.
    const int week = (day.DayOfYear() - IsoWeekday(day) + 10) / 7;
    // Sunday 2023-01-01 gives (1 - 7 + 10) / 7 = 0, so it belongs to the last week of 2022, week
    // 52.
    if (week < 1) return IsoWeeksInYear(day.Year() - 1);
    if (week > IsoWeeksInYear(day.Year())) return 1;
    return week;
}

std::optional<engine::DateTime> Session::GetStoredCohortDate() {
    const std::string text = Storage::GetString(kCohortDateKey);
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The whole text must be one number that fits: "12x" stops early and an overlong number sets
    // ec, and both count as unreadable.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return engine::DateTime::FromUnixMs(ms, engine::DateTimeKind::Utc);
}

void Session::SetStoredCohortDate(const engine::DateTime& cohort) {
    Storage::SetString(kCohortDateKey, std::to_string(cohort.ToUniversalTime(Clock()).ToUnixMs()));
}

void Session::Initialize() {
    State& state = GetState();
    const std::int32_t stored = Storage::GetInt(kSessionNumberKey);
    // An absent number reads as 0 and makes this session 1. At the largest value the count stays
    // put instead of overflowing.
    state._sessionNumber = stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
    Analytics::SetUserProperty("session_number", state._sessionNumber);
    const engine::DateTime now = engine::DateTime::Now(Clock());
    if (state._sessionNumber == 1) {
        SetStoredCohortDate(now);
        state._retentionDay = 0;
        nlohmann::ordered_json cohort = nlohmann::ordered_json::object();
        cohort["cohort_day"] = now.DayOfYear();
        cohort["cohort_week"] = GetIso8601WeekOfYear(now);
        cohort["cohort_month"] = now.Month();
        cohort["cohort_year"] = now.Year();
        cohort["cohort_date"] = now.ToDateString();
        // TrackEvent adds session_number and retention_day to this same object, so the bulk call
        // after it sends them as user properties too.
        Analytics::TrackEvent("session", "first", cohort);
        Analytics::SetUserPropertiesBulk(cohort);
    } else if (const auto cohort = GetStoredCohortDate()) {
        // Date() drops the time of day, so this counts calendar dates: March 10 to March 12 is 2
        // at any hour.
        const std::int64_t days = (now.Date().ticks - cohort->Date().ticks) / engine::DateTime::TicksPerDay;
        // A clock set back before the cohort counts as day 0.
        state._retentionDay = static_cast<std::int32_t>(std::clamp<std::int64_t>(days, 0, std::numeric_limits<std::int32_t>::max()));
    } else {
        engine::Log::Warning("The stored cohort date is missing or unreadable; the retention day is 0");
        state._retentionDay = 0;
    }
    Analytics::TrackEvent("session", "started");
    // Written last: a run that ends before this line leaves the old number, and the next run uses
    // the same one again.
    Storage::SetInt(kSessionNumberKey, state._sessionNumber);
}

}  // namespace TirvelSdk::Analytics
