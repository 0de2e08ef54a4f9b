#pragma once
// A calendar date-time counted in 100-ns ticks since 0001-01-01 00:00:00, with a kind.
// Stored formats use these ticks and their packed binary form, so the arithmetic must be exact.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromUnixMs(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime UtcNow(const IClock& clock);
    static DateTime Now(const IClock& clock);  // local time
    // Invalid parts give nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    std::int64_t ToUnixMs() const { return (ticks - UnixEpochTicks) / TicksPerMillisecond; }
    // Converting between kinds needs the local offset in force.
    DateTime ToUniversalTime(const IClock& clock) const;
    DateTime ToLocalTime(const IClock& clock) const;

    // Packed form: ticks in the low 62 bits, the kind in the top two (local times are packed as UTC
    // ticks plus the local flag, and unpacked into the local time of the reading machine).
    std::int64_t ToBinary(const IClock& clock) const;
    static std::optional<DateTime> FromBinary(std::int64_t data, const IClock& clock);

    DateTime AddTicks(std::int64_t t) const { return {ticks + t, kind}; }
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<std::int64_t>(s * TicksPerSecond)); }
    DateTime AddDays(double d) const { return AddTicks(static_cast<std::int64_t>(d * TicksPerDay)); }
    DateTime Date() const { return {ticks - ticks % TicksPerDay, kind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / (TicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(ticks / (TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    int DayOfYear() const;  // 1-based
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks / TicksPerDay + 1) % 7); }
    // "yyyy-MM-dd"
    std::string ToDateString() const;
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss.fffZ" (the Z only for UTC)
    std::string ToIsoString() const;

    double TotalSecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
    }
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
};

}  // namespace engine
