/*
 * Turns remote configuration values into one ParserResult. Parse takes the plain values first,
 * then works out the monetization session and lays that session's overrides over them. The session
 * count and start time live in the key-value store, so they carry over from one parser object to
 * the next, and a call to Parse can write both. FormatSessionTime and ParseSessionTime are a pair:
 * text the second one rejects makes the next read restart the session.
 */
#include "ads/service/RemoteConfigParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ads/adapter/WholeNumbersList.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "sdk/config/data/AdsSessionCappingOverride.h"
#include "sdk/config/data/AdsSessionSettingOverrideExtensions.h"

namespace Services::Ads {
namespace {

using namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride;

// Saturates instead of wrapping: with a 32-bit int, a remote 99999999999 becomes 2147483647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

RemoteConfigParser::RemoteConfigParser(std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                                       std::shared_ptr<engine::KeyValueStore> store,
                                       std::shared_ptr<engine::IClock> clock)
    : _remoteConfigService(std::move(remoteConfigService)), _store(std::move(store)), _clock(std::move(clock)) {}

ParserResult RemoteConfigParser::Parse() {
    ParserResult result;
    const auto value = [this](const char* key) { return _remoteConfigService->GetValue(key); };
    result.interTimeoutForInterCount =
        ParseWholeNumbersList(value("interTimeoutInSecondsForInterCount").StringValue(),
                              "interTimeoutInSecondsForInterCount");
    result.interTimeoutForInterCountFirstSession =
        ParseWholeNumbersList(value("interTimeoutInSecondsForInterCountFirstSession").StringValue(),
                              "interTimeoutInSecondsForInterCountFirstSession");
    result.interTimeout = ClampToInt(value("interTimeoutInSeconds").LongValue());
    result.interAfterRewardDelay = ClampToInt(value("interDelayAfterRewardInSeconds").LongValue());
    result.bannerEnabled = value("bannerEnabled").BoolValue();

    // The plain values are already in the result, so a record that cannot be parsed leaves them
    // standing and only logs an error.
    try {
        AdsSessionCappingOverride record;
        record.sessionLengthInHours = DEFAULT_SESSION_LENGTH_IN_HOURS;
        const TirvelSdk::ParameterVariant overrides = value("adsSessionCappingOverride");
        const std::string text = overrides.StringValue();
        // Read over the defaults, so a record without a session length keeps 4 h.
        if (!text.empty()) from_json(nlohmann::json::parse(text), record);
        // Comes after the record is read, because the record may set the length. A broken record
        // throws before this point and leaves the stored session untouched; with no record the
        // session is still counted, by the default length.
        const int session = GetMonetizationSessionNumber(record.sessionLengthInHours);
        // The plain value is the fallback when no entry covers the session. With entries for
        // session 1 (20) and session 3 (60), session 2 still gets 20.
        result.interTimeout = GetValueForSessionNumber(record.interTimeoutOverride, session, result.interTimeout);
        result.interTimeoutForInterCount = GetValueForSessionNumber(
            record.interTimeoutInSecondsForInterCountOverride, session, result.interTimeoutForInterCount);
        result.interTimeoutForInterCountFirstSession =
            GetValueForSessionNumber(record.interTimeoutInSecondsForInterCountFirstSessionOverride, session,
                                     result.interTimeoutForInterCountFirstSession);
        result.interAfterRewardDelay =
            GetValueForSessionNumber(record.interAfterRewardDelayOverride, session, result.interAfterRewardDelay);
        result.bannerEnabled = GetValueForSessionNumber(record.bannerEnabledOverride, session, result.bannerEnabled);
    } catch (const std::exception& e) {
        engine::Log::Error("Ads: \"adsSessionCappingOverride\" could not be applied: {}", e.what());
    }
    return result;
}

int RemoteConfigParser::GetMonetizationSessionNumber(int sessionLengthInHours) {
    int count = _store->HasKey(LAST_SESSION_COUNT_KEY) ? _store->GetInt(LAST_SESSION_COUNT_KEY, 1) : 1;
    const engine::DateTime now = engine::DateTime::Now(*_clock);
    std::optional<engine::DateTime> start;
    if (_store->HasKey(LAST_SESSION_TIME_KEY)) start = ParseSessionTime(_store->GetString(LAST_SESSION_TIME_KEY));
    // A missing or unreadable time begins the session now and keeps the count. The elapsed time
    // below is then zero, so a length of zero or more adds nothing.
    if (!start) {
        engine::Log::Warning("Could not parse or its first session, gonna save current date as lastSessionDate");
        _store->SetString(LAST_SESSION_TIME_KEY, FormatSessionTime(now));
        start = now;
    }
    // Exactly 4 h stays in the session; 4 h 1 min (14460 / 3600 = 4.02) leaves it. A gap of
    // several lengths still adds only one session per call.
    if (now.TotalSecondsSince(*start) / 3600.0 > static_cast<double>(sessionLengthInHours)) {
        count = count < std::numeric_limits<int>::max() ? count + 1 : count;
        _store->SetInt(LAST_SESSION_COUNT_KEY, count);
        _store->SetString(LAST_SESSION_TIME_KEY, FormatSessionTime(now));
    }
    return count;
}

std::string RemoteConfigParser::FormatSessionTime(const engine::DateTime& time) {
    // The padding gives the fixed 19 characters that ParseSessionTime demands, such as "03/07/2026
    // 09:05:01".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                       time.Minute(), time.Second());
}

std::optional<engine::DateTime> RemoteConfigParser::ParseSessionTime(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    // The %n count is not among the six conversions; it shows where scanning stopped. "01/01/2026
    // 00:00:0x" has 19 characters and six numbers but stops at 18, so it is rejected.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed != 19)
        return std::nullopt;
    // The scan checks only the layout; values out of range, such as month 13 or hour 24, come back
    // empty from here.
    return engine::DateTime::FromParts(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}

}  // namespace Services::Ads
