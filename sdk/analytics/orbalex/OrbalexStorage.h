#pragma once
// The event and user-property queues of the event-collection client, kept in the SDK storage as
// "ORBALEX/ED" and "ORBALEX/UP" (one JSON object each: queue key to record, in queue order). Every change
// writes the whole queue 500 ms later (a write that would store what is already there is skipped); a
// waiting write runs at once on focus loss and quit. A queue whose
// stored JSON exceeds the size cap loses its oldest records, with one warning per write giving the count.
// A stored queue that cannot be read is moved to "<key>_UNREADABLE" and the queue starts empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/orbalex/EventData.h"
#include "sdk/analytics/orbalex/OrbalexQueue.h"
#include "sdk/analytics/orbalex/UserPropData.h"
#include "sdk/studio/DebounceDispatcher.h"

namespace TirvelSdk {

class OrbalexStorage {
public:
    OrbalexStorage() = delete;

    static constexpr int kDebounceMs = 500;
    static constexpr std::size_t kMaxStoredBytes = 32u * 1024u * 1024u;
    static constexpr const char* kEventsKey = "ORBALEX/ED";
    static constexpr const char* kUserPropsKey = "ORBALEX/UP";

    // A burst within one millisecond starts from the zeros the previous record of that moment needed, so
    // finding a free key stays linear in the burst.
    struct LastKey {
        std::string base;
        std::size_t zeros = 0;
    };

    // The run's part of the SDK state. The dispatchers come after the queues they write, so their
    // last writes on destruction still find them.
    struct State {
        OrbalexQueue<EventData> _events;
        OrbalexQueue<UserPropData> _userProps;
        std::size_t maxStoredBytes = kMaxStoredBytes;
        std::size_t droppedEvents = 0;  // since the last write
        std::size_t droppedUserProps = 0;
        std::uint64_t writtenEvents = 0;  // the queue versions last written
        std::uint64_t writtenUserProps = 0;
        LastKey lastEventKey;
        LastKey lastUserPropKey;
        bool isLoaded = false;
        DebounceDispatcher _eventsUpdatesDispatcher{kDebounceMs};
        DebounceDispatcher _userPropsUpdatesDispatcher{kDebounceMs};
    };

    static void Initialize();
    static bool IsLoaded();
    static const OrbalexQueue<EventData>& Events();
    static const OrbalexQueue<UserPropData>& UserProps();
    // Returns the key the record was stored under: key, or key with as many "0" in front as make it free.
    static std::string PushEvent(std::string key, EventData eventData);
    static std::string PushUserProp(std::string key, UserPropData userProp);
    static void RemoveEvents(const std::vector<std::string>& keys);
    static void RemoveUserProps(const std::vector<std::string>& keys);
    static void SaveEvents();
    static void SaveUserProps();

    static nlohmann::ordered_json ToJson(const EventData& eventData);
    static nlohmann::ordered_json ToJson(const UserPropData& userProp);

    static State& GetState();
};

}  // namespace TirvelSdk
