/*
 * Turns the JSON text of one notification kind into a checked record, or into nothing when it
 * cannot be used. Parse reads the active periods first and the texts after them, through two small
 * helpers that throw on a value of the wrong type. One catch turns those throws, and JSON syntax
 * errors, into a warning and an empty result. A record that is returned holds at least one period
 * and one text.
 */
#include "progression/notifications/NotificationVariant.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Services::Notifications {
namespace {

// A missing or null field reads as an empty string; a value of another type throws, and that
// rejects the whole record, not just the one text.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    return it->get<std::string>();
}

int HourOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
    // Clamped before narrowing, since a huge number could wrap into a valid hour: 4294967301 would
    // become 5 in a 32-bit int. As 1000 it fails the range check in Parse.
    const auto value = it->get<long long>();
    return static_cast<int>(std::clamp<long long>(value, -1000, 1000));
}

}  // namespace

std::optional<NotificationVariant> NotificationVariant::Parse(std::string_view key, std::string_view text) {
    // Blank text returns nothing without a warning; the JSON parser would throw on it and it would
    // be logged as a broken record.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    NotificationVariant variant;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::invalid_argument("a notification variant is a JSON object");
        if (const auto periods = json.find("ActivePeriods"); periods != json.end() && !periods->is_null()) {
            if (!periods->is_array()) throw std::invalid_argument("ActivePeriods is not a list");
            for (const auto& entry : *periods) {
                if (!entry.is_object()) throw std::invalid_argument("an active period is not an object");
                const ActivePeriod period{HourOf(entry, "StartTime"), HourOf(entry, "EndTime")};
                // The three tests together keep both hours within 0-23. A window over midnight
                // such as 22-6 fails the last one, so it has to be configured as 22-23 and 0-6.
                if (period.StartTime < 0 || period.EndTime > 23 || period.StartTime > period.EndTime) {
                    engine::Log::Warning("\"{}\": the active period {}-{} is dropped: hours run 0-23, start first",
                                         key, period.StartTime, period.EndTime);
                    continue;
                }
                variant.ActivePeriods.push_back(period);
            }
        }
        if (const auto texts = json.find("NotificationTexts"); texts != json.end() && !texts->is_null()) {
            if (!texts->is_array()) throw std::invalid_argument("NotificationTexts is not a list");
            for (const auto& entry : *texts) {
                if (!entry.is_object()) throw std::invalid_argument("a notification text is not an object");
                variant.NotificationTexts.push_back({TextOf(entry, "Title"), TextOf(entry, "Body"),
                                                     TextOf(entry, "TitleLocalizationKey"),
                                                     TextOf(entry, "BodyLocalizationKey")});
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("\"{}\" is not a notification variant: {}", key, e.what());
        return std::nullopt;
    }
    // Tested after the loops because dropped periods may have left the list empty. When both lists
    // are empty the warning names the texts.
    if (variant.NotificationTexts.empty() || variant.ActivePeriods.empty()) {
        engine::Log::Warning("\"{}\" has no {}: nothing of its kind is scheduled", key,
                             variant.NotificationTexts.empty() ? "texts" : "usable active periods");
        return std::nullopt;
    }
    return variant;
}

}  // namespace Game::Services::Notifications
