/*
 * Keeps scheduled notifications and channels in memory and mirrors both to the store as two JSON
 * arrays. The constructor loads them, moves what has come due into delivered_ and writes the
 * shortened schedule back; later changes are made in memory first and then written by Persist.
 * LastOpenedNotification reads the end of delivered_, and Start announces that list once, so
 * handlers have to be added between construction and Start. With a null store everything works in
 * memory only and is lost with the object.
 */
#include "engine/platform/DesktopLocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

// The keys must match those FromJson reads. fireKind is stored as the enum's integer, so
// renumbering DateTimeKind would change the meaning of schedules already saved.
nlohmann::json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id},
            {"channelId", n.channelId},
            {"title", n.title},
            {"body", n.body},
            {"fireTicks", n.fireTime.ticks},
            {"fireKind", static_cast<int>(n.fireTime.kind)},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon}};
}

// Throws a json exception when id or fireTicks is missing or a text field holds something other
// than a string; Load catches it and skips that entry. Other absent fields get defaults.
ScheduledNotification FromJson(const nlohmann::json& j) {
    ScheduledNotification n;
    n.id = j.at("id").get<int>();
    n.channelId = j.value("channelId", "");
    n.title = j.value("title", "");
    n.body = j.value("body", "");
    n.fireTime.ticks = j.at("fireTicks").get<std::int64_t>();
    const int kind = j.value("fireKind", static_cast<int>(DateTimeKind::Local));
    // A stored kind outside 0 to 2, such as 7, is read as Local instead of being cast.
    n.fireTime.kind = kind >= 0 && kind <= 2 ? static_cast<DateTimeKind>(kind) : DateTimeKind::Local;
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    return n;
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::shared_ptr<KeyValueStore> store,
                                                     std::shared_ptr<IClock> clock)
    : store_(std::move(store)), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
    Load();
    // Whatever came due while the game was closed has been "delivered"; it leaves the schedule for good.
    auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                     [this](const ScheduledNotification& n) { return !IsDue(n); });
    // The due entries now sit at the tail; they are copied out before the erase destroys them.
    delivered_.assign(due, scheduled_.end());
    scheduled_.erase(due, scheduled_.end());
    // Equal fire times keep their schedule order, so the one scheduled later ends up nearer the
    // back.
    std::stable_sort(delivered_.begin(), delivered_.end(),
                     [](const auto& a, const auto& b) { return a.fireTime.ticks < b.fireTime.ticks; });
    // Without this write the same entries would come due again at the next construction.
    if (!delivered_.empty()) Persist();
}

bool DesktopLocalNotifications::IsDue(const ScheduledNotification& n) const {
    // Ticks are compared in the notification's own kind. With a clock two hours ahead of UTC, a
    // Utc time of 01:00 is not due at 00:30 UTC, although the local clock already reads 02:30.
    const DateTime now =
        n.fireTime.kind == DateTimeKind::Utc ? DateTime::UtcNow(*clock_) : DateTime::Now(*clock_);
    return n.fireTime.ticks <= now.ticks;
}

void DesktopLocalNotifications::Load() {
    if (!store_) return;
    auto parse = [this](const char* key, auto&& read) {
        const std::string text = store_->GetString(key);
        if (text.empty()) return;
        auto json = Json::TryParse(text);
        if (!json || !json->is_array()) {
            Log::Error("stored {} is not a JSON array; starting empty", key);
            return;
        }
        for (const auto& item : *json) {
            // One bad entry costs only itself: read throws before its push_back, so nothing
            // half-filled is kept.
            try {
                read(item);
            } catch (const nlohmann::json::exception&) {
                Log::Error("skipping a malformed entry of {}", key);
            }
        }
    };
    parse(ScheduledKey, [this](const nlohmann::json& j) { scheduled_.push_back(FromJson(j)); });
    parse(ChannelsKey, [this](const nlohmann::json& j) {
        channels_.push_back({j.at("id").get<std::string>(), j.value("name", ""), j.value("description", "")});
    });
}

void DesktopLocalNotifications::Persist() {
    if (!store_) return;
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& n : scheduled_) scheduled.push_back(ToJson(n));
    store_->SetString(ScheduledKey, scheduled.dump());
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& c : channels_) channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    store_->SetString(ChannelsKey, channels.dump());
}

Task<bool> DesktopLocalNotifications::RequestPermission() {
    ++permissionRequests_;
    return Task<bool>::FromResult(true);
}

void DesktopLocalNotifications::CreateChannel(const NotificationChannel& channel) {
    auto it =
        std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Persist();
}

void DesktopLocalNotifications::Schedule(const ScheduledNotification& notification) {
    if (!notification.channelId.empty() &&
        std::none_of(channels_.begin(), channels_.end(),
                     [&](const auto& c) { return c.id == notification.channelId; }))
        Log::Warning("notification {} is scheduled on channel \"{}\", which was never created",
                     notification.id, notification.channelId);
    // Ids are unique in the schedule: a repeated id replaces the old entry and moves to the back.
    std::erase_if(scheduled_, [&](const auto& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    Persist();
}

void DesktopLocalNotifications::CancelAll() {
    // delivered_ is left alone, so LastOpenedNotification still answers after a cancel.
    scheduled_.clear();
    Persist();
}

std::optional<ScheduledNotification> DesktopLocalNotifications::LastOpenedNotification() const {
    if (delivered_.empty()) return std::nullopt;
    return delivered_.back();
}

void DesktopLocalNotifications::Start() {
    if (started_) return;
    started_ = true;
    for (const auto& n : delivered_) OnDelivered.Invoke(n);
}

}  // namespace engine
