#include "sdk/studio/UserProps.h"

#include <limits>

#include "sdk/studio/UserPropsStorage.h"

namespace TirvelSdk {

void UserProps::Initialize() {
    userProperties = UserPropsStorage::GetUserProperties();
    eventCounters = UserPropsStorage::GetEventsCounters();
    isLoaded = true;
}

void UserProps::SetUserProperty(const std::string& name, nlohmann::ordered_json value) {
    userProperties[name] = std::move(value);
    UserPropsStorage::SaveUserProperties(userProperties);
}

void UserProps::TrackEvent(const std::string& eventName) {
    std::int32_t& count = eventCounters[eventName];
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    UserPropsStorage::SaveEventsCounters(eventCounters);
}

}  // namespace TirvelSdk
