#pragma once
// Where the user properties and event counters are kept: "USER_PROPERTIES" and "EVENT_COUNTERS" in the
// SDK storage, each written as one JSON object. An entry that is absent or unreadable reads as empty.
#include "sdk/studio/UserProps.h"

namespace TirvelSdk {

class UserPropsStorage {
public:
    UserPropsStorage() = delete;

    static constexpr int kDebounceMs = 200;

    static UserProps::Properties GetUserProperties();
    static UserProps::Counters GetEventsCounters();
    // Each call dispatches a new write, so a burst of changes is written once, after the last.
    static void SaveUserProperties(const UserProps::Properties& properties);
    static void SaveEventsCounters(const UserProps::Counters& counters);
};

}  // namespace TirvelSdk
