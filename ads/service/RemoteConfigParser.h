#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ads/service/ParserResult.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Ads {

// Reads the interstitial and banner rules and applies the per-session overrides of
// "adsSessionCappingOverride" for the current monetization session. That session is counted apart from the
// app's own: a new one starts once more than the record's session length has passed since the last one
// began, by the wall clock.
class RemoteConfigParser {
public:
    static constexpr const char* LAST_SESSION_COUNT_KEY = "lastSessionCount";
    static constexpr const char* LAST_SESSION_TIME_KEY = "lastSessionTime";
    static constexpr int DEFAULT_SESSION_LENGTH_IN_HOURS = 4;

    RemoteConfigParser(std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                       std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<engine::IClock> clock);

    ParserResult Parse();
    // Counts a new monetization session when one has run out, and answers the current one's number.
    int GetMonetizationSessionNumber(int sessionLengthInHours);

    // The stored session time is local, as invariant text "MM/dd/yyyy HH:mm:ss".
    static std::string FormatSessionTime(const engine::DateTime& time);
    static std::optional<engine::DateTime> ParseSessionTime(const std::string& text);

private:
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IClock> _clock;
};

}  // namespace Services::Ads
