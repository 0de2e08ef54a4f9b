#pragma once
// This run's session number (1 on a device's first run) and retention day (whole days from the first
// session's stored UTC date to today's local date; 0 when that date cannot be read or lies ahead).
// Initialize raises "session" "first" (with the cohort values) on the first run and "session" "started"
// on every run, then stores the session number.
#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace TirvelSdk::Analytics {

class Session {
public:
    Session() = delete;

    static constexpr const char* kSessionNumberKey = "SESSION_NUMBER";
    static constexpr const char* kCohortDateKey = "COHORT_DATE";

    struct State {
        std::int32_t _sessionNumber = 0;
        std::int32_t _retentionDay = 0;
    };

    static void Initialize();
    static std::int32_t GetSessionNumber();
    static std::int32_t GetRetentionDay();

    // The stored moment as a UTC date-time; nullopt when absent or unreadable.
    static std::optional<engine::DateTime> GetStoredCohortDate();
    // Stores the moment (a local date-time) as Unix milliseconds.
    static void SetStoredCohortDate(const engine::DateTime& cohort);
    static int GetIso8601WeekOfYear(const engine::DateTime& time);

    static State& GetState();
};

}  // namespace TirvelSdk::Analytics
