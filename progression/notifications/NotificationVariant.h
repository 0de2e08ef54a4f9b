#pragma once
// One kind of local notification as the remote configuration describes it: the hours it may be delivered
// in and the texts it draws from.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace Game::Services::Notifications {

// The hours StartTime to EndTime, both whole hours included.
struct ActivePeriod {
    int StartTime = 0;
    int EndTime = 0;

    bool Contains(int hour) const { return StartTime <= hour && hour <= EndTime; }
};

// The localized text of a key wins over the plain one.
struct NotificationText {
    std::string Title;
    std::string Body;
    std::string TitleLocalizationKey;
    std::string BodyLocalizationKey;
};

struct NotificationVariant {
    std::vector<ActivePeriod> ActivePeriods;
    std::vector<NotificationText> NotificationTexts;

    // None, with a warning naming the key, for a text that is not such a record, that has no texts, or
    // whose periods are all unusable (an hour outside 0-23, a start after the end): such a kind could
    // never be delivered. Unusable periods beside usable ones are dropped, logged.
    static std::optional<NotificationVariant> Parse(std::string_view key, std::string_view text);
};

struct NotificationData {
    std::string Title;
    std::string Body;
    engine::DateTime Date;  // local
    std::vector<ActivePeriod> ActivePeriods;
};

}  // namespace Game::Services::Notifications
