#include "sdk/studio/UserPropsStorage.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

constexpr std::string_view kUserPropertiesKey = "USER_PROPERTIES";
constexpr std::string_view kEventCountersKey = "EVENT_COUNTERS";

nlohmann::ordered_json ReadObject(std::string_view key) {
    const std::string text = Storage::GetString(key);
    if (text.empty()) return nlohmann::ordered_json::object();
    std::string reason;
    auto json = engine::Json::TryParseOrdered(text, &reason);
    if (json && json->is_object()) return std::move(*json);
    if (!json || !json->is_null()) engine::Log::Error("The stored SDK entry \"{}\" is unreadable; starting it empty", key);
    return nlohmann::ordered_json::object();
}

void DispatchWrite(DebounceDispatcher& dispatcher, std::string_view key, std::string text) {
    std::weak_ptr<engine::KeyValueStore> store = Tirvel::State().StorePtr();
    dispatcher.Dispatch(DebounceDispatcher::Action([store, key, text = std::move(text)] {
        if (auto s = store.lock()) Storage::SetString(*s, key, text);
    }));
}

}  // namespace

UserProps::Properties UserPropsStorage::GetUserProperties() {
    return ReadObject(kUserPropertiesKey);
}

UserProps::Counters UserPropsStorage::GetEventsCounters() {
    UserProps::Counters counters;
    const nlohmann::ordered_json stored = ReadObject(kEventCountersKey);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto& value = it.value();
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
            value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max())
            counters[it.key()] = value.get<std::int32_t>();
        else
            engine::Log::Warning("The stored counter of an SDK event is not a count; it is dropped");
    }
    return counters;
}

void UserPropsStorage::SaveUserProperties(const UserProps::Properties& properties) {
    DispatchWrite(Tirvel::State().upUpdatesDispatcher, kUserPropertiesKey, properties.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void UserPropsStorage::SaveEventsCounters(const UserProps::Counters& counters) {
    DispatchWrite(Tirvel::State().ecUpdatesDispatcher, kEventCountersKey, nlohmann::ordered_json(counters).dump());
}

}  // namespace TirvelSdk
