/*
 * Checks DateTime against known dates, and its packed binary form against a fake clock with a
 * chosen UTC offset. The calendar test goes from parts to ticks to Unix milliseconds and back, so
 * an error in either direction shows. The binary test packs and unpacks under one offset, then
 * unpacks under another.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace engine {
namespace {

TEST(DateTimeTest, CalendarPartsAndTicks) {
    struct Case {
        int y, m, d;
        std::int64_t unixMs;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The rows sit at the epoch, on a leap day, at the end of a leap year and on a plain New Year;
    // 29 February 2000 is day 31 + 29 = 60.
    const std::vector<Case> cases = {
        {1970, 1, 1, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 951782400000, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 1735603200000, DayOfWeek::Tuesday, 366},
        {2026, 1, 1, 1767225600000, DayOfWeek::Thursday, 1},
    };
    for (const auto& c : cases) {
        auto dt = DateTime::FromParts(c.y, c.m, c.d, 0, 0, 0, 0, DateTimeKind::Utc);
        ASSERT_TRUE(dt);
        EXPECT_EQ(dt->ToUnixMs(), c.unixMs) << c.y;
        EXPECT_EQ(DateTime::FromUnixMs(c.unixMs).ticks, dt->ticks);
        EXPECT_EQ(dt->Year(), c.y);
        EXPECT_EQ(dt->Month(), c.m);
        EXPECT_EQ(dt->Day(), c.d);
        EXPECT_EQ(dt->GetDayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(dt->DayOfYear(), c.dayOfYear) << c.y;
    }
    EXPECT_EQ(DateTime::FromParts(2026, 1, 1)->ticks, 639028224000000000);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1)->ticks, 0);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_EQ(DateTime::FromParts(2026, 3, 5, 7, 8, 9, 10)->ToIsoString(), "2026-03-05T07:08:09.010");
}

TEST(DateTimeTest, BinaryFormKeepsKindAndInstant) {
    FakeClock clock(1767225600000, 120);  // UTC+2
    DateTime utc = DateTime::UtcNow(clock);
    DateTime local = DateTime::Now(clock);
    EXPECT_EQ(local.Hour(), 2);
    EXPECT_EQ(utc.ToBinary(clock), static_cast<std::int64_t>(static_cast<std::uint64_t>(utc.ticks) |
                                                             0x4000000000000000ULL));
    for (DateTime d : {utc, local, DateTime{utc.ticks, DateTimeKind::Unspecified}}) {
        auto back = DateTime::FromBinary(d.ToBinary(clock), clock);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ticks, d.ticks);
        // Equality on DateTime compares ticks alone, so the kind needs a check of its own.
        EXPECT_EQ(back->kind, d.kind);
    }
    // A local time written at UTC+2 reads as the same instant on a machine at UTC-5.
    std::int64_t packed = local.ToBinary(clock);
    FakeClock west(1767225600000, -300);
    auto moved = DateTime::FromBinary(packed, west);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->ToUniversalTime(west).ticks, utc.ticks);
    // The top two bits are zero, a valid kind, but the low 62 bits hold about 4.6e18 ticks, above
    // the MaxTicks of about 3.16e18, so the value is refused.
    EXPECT_FALSE(DateTime::FromBinary(static_cast<std::int64_t>(0x3FFFFFFFFFFFFFFFULL), clock));
}

}  // namespace
}  // namespace engine
