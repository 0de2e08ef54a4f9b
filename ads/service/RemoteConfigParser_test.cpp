/*
 * Checks the parsed rules across simulated app starts. Each Read builds a new parser over the
 * fixture's store and fake clock, so the session state passes between reads only through the
 * store. Tests move the wall clock between reads to reach later sessions, and look into the store
 * to see what was counted.
 */
#include "ads/service/RemoteConfigParser.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Services::Ads {
namespace {

using Game::Properties::Testing::FakeRemoteConfig;

// The rules read on one start: a fresh parser over the same store, as each app start makes one.
class RulesOverStarts : public ::testing::Test {
protected:
    // The overrides go into a new fake configuration each time, so nothing set for one read leaks
    // into the next.
    ParserResult Read(FakeRemoteConfig::Overrides remote = {}) {
        auto config = std::make_shared<FakeRemoteConfig>(std::move(remote));
        return RemoteConfigParser(config, store, clock).Parse();
    }
    // Takes fractions of an hour, since the product is cast to milliseconds only at the end: 4
    // gives 14400000 ms, 1.0 / 60 about a minute.
    void MoveWallClock(double hours) {
        clock->SetUtcNowUnixMs(clock->UtcNowUnixMs() + static_cast<std::int64_t>(hours * 3600 * 1000));
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

// The first read stores the start time but no count, so the 1 expected for the count is the
// fallback passed to GetInt.
TEST_F(RulesOverStarts, TheDefaultsAreTheCompiledTiming) {
    const ParserResult rules = Read();
    EXPECT_EQ(rules.interTimeout, 15);
    EXPECT_EQ(rules.interTimeoutForInterCount, (std::vector<int>{12, 24, 36}));
    EXPECT_EQ(rules.interTimeoutForInterCountFirstSession, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(rules.interAfterRewardDelay, 30);
    EXPECT_TRUE(rules.bannerEnabled);
    EXPECT_EQ(store->GetInt(RemoteConfigParser::LAST_SESSION_COUNT_KEY, 1), 1);
    EXPECT_EQ(store->GetString(RemoteConfigParser::LAST_SESSION_TIME_KEY), "01/01/2026 00:00:00");
}

// The start stays at 00:00 through the read at 04:00, moves to about 04:01 when session 2 begins,
// and session 3 follows at about 08:02. Session 2 has no entry of its own and keeps the value of
// session 1.
TEST_F(RulesOverStarts, OverridesFollowTheMonetizationSessionWhichStartsAfterMoreThanItsLength) {
    const FakeRemoteConfig::Overrides remote{
        {"adsSessionCappingOverride",
         R"({"sessionLengthInHours": 4, "interTimeoutOverride": [{"SessionNumber": 1, "Value": 20},
                                                                {"SessionNumber": 3, "Value": 60}]})"}};
    EXPECT_EQ(Read(remote).interTimeout, 20) << "session 1";
    MoveWallClock(4);
    EXPECT_EQ(Read(remote).interTimeout, 20) << "exactly 4 h later: still session 1";
    EXPECT_EQ(store->GetInt(RemoteConfigParser::LAST_SESSION_COUNT_KEY, 1), 1);
    MoveWallClock(1.0 / 60);
    EXPECT_EQ(Read(remote).interTimeout, 20) << "4 h 1 min: session 2";
    EXPECT_EQ(store->GetInt(RemoteConfigParser::LAST_SESSION_COUNT_KEY, 1), 2);
    MoveWallClock(4 + 1.0 / 60);
    EXPECT_EQ(Read(remote).interTimeout, 60) << "session 3";
}

// The record gives no session length, so the default of 4 h applies and a 5 h move is enough to
// reach session 2.
TEST_F(RulesOverStarts, AListStartingAtSessionTwoLeavesSessionOnePlain) {
    const FakeRemoteConfig::Overrides remote{
        {"adsSessionCappingOverride",
         R"({"interTimeoutInSecondsForInterCountOverride": [{"SessionNumber": 2, "Value": [1, 2]}],
             "bannerEnabledOverride": [{"SessionNumber": 2, "Value": false}]})"}};
    const ParserResult first = Read(remote);
    EXPECT_EQ(first.interTimeoutForInterCount, (std::vector<int>{12, 24, 36}));
    EXPECT_TRUE(first.bannerEnabled);
    MoveWallClock(5);
    const ParserResult second = Read(remote);
    EXPECT_EQ(second.interTimeoutForInterCount, (std::vector<int>{1, 2}));
    EXPECT_FALSE(second.bannerEnabled);
}

TEST_F(RulesOverStarts, BrokenValuesAreLoggedAndChangeNothingElse) {
    const ParserResult defaults = Read();
    // None of the broken records gets as far as the session count, so the time stays absent until
    // the first list below is read. That read stores a new start with a warning, which does not
    // add to the errors counted.
    store->DeleteKey(RemoteConfigParser::LAST_SESSION_TIME_KEY);
    // Three ways to fail: text that is not JSON, a number where a list of entries belongs, and an
    // array where an object belongs.
    for (const char* record : {"{not json", R"({"interTimeoutOverride": 5})", R"([1, 2])"}) {
        SCOPED_TRACE(record);
        // Made anew in each pass, so the count of one error belongs to this record alone.
        engine::Log::Capture log;
        EXPECT_EQ(Read({{"adsSessionCappingOverride", record}}), defaults);
        EXPECT_EQ(log.Count("error"), 1) << log.All();
    }
    // A wrong element type, no array, a fraction, a number too large for int and broken JSON each
    // empty the whole list; the compiled default does not come back, and the sibling list is
    // unaffected.
    for (const char* list : {"[12, \"x\"]", "12", "[1.5]", "[99999999999]", "not json"}) {
        SCOPED_TRACE(list);
        engine::Log::Capture log;
        const ParserResult rules = Read({{"interTimeoutInSecondsForInterCount", list}});
        EXPECT_TRUE(rules.interTimeoutForInterCount.empty());
        EXPECT_EQ(rules.interTimeoutForInterCountFirstSession, (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(log.Count("error"), 1) << log.All();
    }
}

TEST_F(RulesOverStarts, AnUnreadableSessionTimeStartsTheSessionNowAndKeepsTheCount) {
    store->SetInt(RemoteConfigParser::LAST_SESSION_COUNT_KEY, 7);
    store->SetString(RemoteConfigParser::LAST_SESSION_TIME_KEY, "yesterday");
    // The rejected text is replaced by the current time, so no time has passed and the count of 7
    // is not raised.
    Read();
    EXPECT_EQ(store->GetInt(RemoteConfigParser::LAST_SESSION_COUNT_KEY, 1), 7);
    EXPECT_EQ(store->GetString(RemoteConfigParser::LAST_SESSION_TIME_KEY), "01/01/2026 00:00:00");
    // The first two have the right layout but a month or hour out of range; the last two have 17
    // and 20 characters instead of 19.
    for (const char* text : {"13/01/2026 00:00:00", "01/01/2026 24:00:00", "1/1/2026 00:00:00", "01/01/2026 00:00:00x"})
        EXPECT_FALSE(RemoteConfigParser::ParseSessionTime(text).has_value()) << text;
}

}  // namespace
}  // namespace Services::Ads
