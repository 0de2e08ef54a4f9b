/*
 * Converts between tick counts from 0001-01-01 and calendar dates, Unix milliseconds, local time
 * and a packed 64-bit form. Date parts go through a day number: FromParts builds ticks from it,
 * and the getters divide ticks by TicksPerDay and convert back. Local conversions take their
 * offset from the clock passed in, as it stands at the time of the call.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The top two bits hold the kind and the low 62 hold the ticks. TicksCeiling is 2^62, one above
// the largest value that fits in TicksMask.
constexpr std::int64_t KindMask = static_cast<std::int64_t>(0xC000000000000000ULL);
constexpr std::int64_t TicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr std::uint64_t LocalFlag = 0x8000000000000000ULL;
constexpr std::uint64_t UtcFlag = 0x4000000000000000ULL;
constexpr std::int64_t TicksCeiling = 0x4000000000000000LL;

// Days since 0001-01-01 for a proleptic Gregorian date, and back (civil-from-days over 400-year eras).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // March gives month index 0 and January 10, so 1 January is day (153 * 10 + 2) / 5 = 306 of
    // the shifted year. For 0001-01-01 the final result is 306 - 306 = 0.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom0000_03_01 = era * 146097 + doe;
    return daysFrom0000_03_01 - 306;  // 0001-01-01 is 306 days after 0000-03-01
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    std::int64_t z = days + 306;
    // Subtracting 146096 first makes the division round down for negative days: -1 falls in era
    // -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460, the leap day that ends the first
    // four years, gives (1460 - 1) / 365 = 3 and so stays in year 3.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int64_t OffsetTicks(const IClock& clock) {
    return static_cast<std::int64_t>(clock.LocalOffsetMinutes()) * 60 * DateTime::TicksPerSecond;
}

}  // namespace

DateTime DateTime::FromUnixMs(std::int64_t ms, DateTimeKind kind) {
    return {UnixEpochTicks + ms * TicksPerMillisecond, kind};
}

DateTime DateTime::UtcNow(const IClock& clock) { return FromUnixMs(clock.UtcNowUnixMs(), DateTimeKind::Utc); }

DateTime DateTime::Now(const IClock& clock) {
    return {UtcNow(clock).ticks + OffsetTicks(clock), DateTimeKind::Local};
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // The bool adds one day, so February has 29 days in 2000 but 28 in 1900.
    int dim = kDays[month - 1] + (month == 2 && IsLeap(year));
    if (day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    std::int64_t t = DaysFromCivil(year, month, day) * TicksPerDay +
                     ((hour * 60LL + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
    return DateTime{t, kind};
}

DateTime DateTime::ToUniversalTime(const IClock& clock) const {
    // An Unspecified time is treated as local here, whereas ToLocalTime treats it as UTC.
    if (kind == DateTimeKind::Utc) return *this;
    return {ticks - OffsetTicks(clock), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime(const IClock& clock) const {
    if (kind == DateTimeKind::Local) return *this;
    return {ticks + OffsetTicks(clock), DateTimeKind::Local};
}

// Local times are stored as UTC, so FromBinary shows the same instant under the offset of the
// clock that reads it. Unspecified ticks are stored without a flag.
std::int64_t DateTime::ToBinary(const IClock& clock) const {
    switch (kind) {
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | UtcFlag);
        case DateTimeKind::Local: {
            std::int64_t t = ticks - OffsetTicks(clock);
            if (t < 0) t += TicksCeiling;  // wraps instead of going negative near year 1
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) | LocalFlag);
        }
        default:
            return ticks;
    }
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data, const IClock& clock) {
    const auto flags = static_cast<std::uint64_t>(data & KindMask);
    const std::int64_t t = data & TicksMask;
    // A wrapped local value lies far above MaxTicks, so local data skips this check and is
    // range-checked once the offset is added.
    if (t > MaxTicks && flags != LocalFlag) return std::nullopt;
    if (flags == LocalFlag) {
        // Values within a day of the ceiling are the ones ToBinary wrapped. One hour below it
        // turns back into minus one hour, and an offset of +60 minutes then gives tick 0.
        std::int64_t local = (t > TicksCeiling - TicksPerDay ? t - TicksCeiling : t) + OffsetTicks(clock);
        if (local < 0 || local > MaxTicks) return std::nullopt;
        return DateTime{local, DateTimeKind::Local};
    }
    if (flags == UtcFlag) return DateTime{t, DateTimeKind::Utc};
    if (flags == 0) return DateTime{t, DateTimeKind::Unspecified};
    // Both flag bits set matches no kind.
    return std::nullopt;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y = Year();
    // The +1 makes 1 January day 1.
    return static_cast<int>(ticks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

std::string DateTime::ToDateString() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return fmt::format("{:04}-{:02}-{:02}", y, m, d);
}

// Only UTC times get a suffix; Local and Unspecified ones print alike, with no offset.
std::string DateTime::ToIsoString() const {
    return fmt::format("{}T{:02}:{:02}:{:02}.{:03}{}", ToDateString(), Hour(), Minute(), Second(), Millisecond(),
                       kind == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace engine
