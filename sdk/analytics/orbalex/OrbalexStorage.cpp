#include "sdk/analytics/orbalex/OrbalexStorage.h"

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<EventData> ReadEvent(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto name = json.find("Name");
    const auto params = json.find("Params");
    const auto timestamp = json.find("Timestamp");
    if (name == json.end() || !name->is_string()) return std::nullopt;
    if (timestamp == json.end() || !timestamp->is_number_integer()) return std::nullopt;
    EventData out{name->get<std::string>(), nullptr, timestamp->get<std::int64_t>()};
    if (params != json.end() && params->is_object()) out.Params = *params;
    return out;
}

std::optional<UserPropData> ReadUserProp(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto name = json.find("Name");
    if (name == json.end() || !name->is_string()) return std::nullopt;
    const auto value = json.find("Value");
    return UserPropData{name->get<std::string>(), value == json.end() ? Json() : *value};
}

template <class T, class Read>
void Load(OrbalexQueue<T>& queue, std::string_view key, Read read) {
    queue.Clear();
    const std::string text = Storage::GetString(key);
    if (text.empty()) return;
    const auto json = engine::Json::TryParseOrdered(text);
    if (!json || !json->is_object()) {
        const std::string backup = std::string(key) + "_UNREADABLE";
        Storage::SetString(backup, text);
        Storage::SetString(key, "");
        engine::Log::Error("The stored queue \"{}\" is unreadable; it was moved to \"{}\" and the queue starts empty",
                           key, backup);
        return;
    }
    std::size_t skipped = 0;
    for (auto it = json->begin(); it != json->end(); ++it) {
        auto record = read(it.value());
        if (!record) {
            ++skipped;
            continue;
        }
        queue.Append(it.key(), std::move(*record), Dump(it.value()).size());
    }
    if (skipped > 0) engine::Log::Warning("{} unreadable records of the stored queue \"{}\" were dropped", skipped, key);
}

template <class T>
std::string Push(OrbalexQueue<T>& queue, std::string key, T record, std::size_t cap, std::size_t& dropped,
                 OrbalexStorage::LastKey& last) {
    if (queue.Contains(key)) {
        const std::string base = key;
        std::size_t zeros = last.base == base ? last.zeros : 0;
        key = std::string(zeros, '0') + base;
        while (queue.Contains(key)) {
            key.insert(key.begin(), '0');
            ++zeros;
        }
        last = {base, zeros};
    }
    const std::size_t bytes = Dump(OrbalexStorage::ToJson(record)).size() + key.size() + 4;
    queue.Append(key, std::move(record), bytes);
    while (queue.Bytes() > cap && queue.Size() > 1) {
        queue.RemoveOldest();
        ++dropped;
    }
    return key;
}

// Queue keys are decimal digits and records small: the text is joined by hand, linear in the queue.
template <class T>
std::string QueueText(const OrbalexQueue<T>& queue) {
    std::string text = "{";
    for (const auto& entry : queue.Entries()) {
        if (text.size() > 1) text += ',';
        text += Dump(Json(entry.key));
        text += ':';
        text += Dump(OrbalexStorage::ToJson(entry.record));
    }
    text += '}';
    return text;
}

// The same action object every call, so each save leads to one write of the whole queue.
template <class T>
void DispatchWrite(DebounceDispatcher& dispatcher, const OrbalexQueue<T>& queue, std::size_t& dropped,
                   std::uint64_t& written, std::string_view key, std::string_view what) {
    std::weak_ptr<engine::KeyValueStore> store = Tirvel::State().StorePtr();
    const OrbalexQueue<T>* source = &queue;
    std::size_t* droppedCount = &dropped;
    std::uint64_t* writtenVersion = &written;
    dispatcher.Dispatch(DebounceDispatcher::Action(source, [store, source, droppedCount, writtenVersion, key, what] {
        if (*droppedCount > 0) {
            engine::Log::Warning("The stored {} queue is full: its {} oldest records were dropped", what, *droppedCount);
            *droppedCount = 0;
        }
        auto s = store.lock();
        if (!s || *writtenVersion == source->Version()) return;
        Storage::SetString(*s, key, QueueText(*source));
        *writtenVersion = source->Version();
    }));
}

}  // namespace

OrbalexStorage::State& OrbalexStorage::GetState() {
    return Tirvel::State().Module<State>();
}

Json OrbalexStorage::ToJson(const EventData& eventData) {
    Json json = Json::object();
    json["Name"] = eventData.Name;
    json["Params"] = eventData.Params.is_object() ? eventData.Params : Json();
    json["Timestamp"] = eventData.Timestamp;
    return json;
}

Json OrbalexStorage::ToJson(const UserPropData& userProp) {
    Json json = Json::object();
    json["Name"] = userProp.Name;
    json["Value"] = userProp.Value;
    return json;
}

void OrbalexStorage::Initialize() {
    State& state = GetState();
    Load(state._events, kEventsKey, ReadEvent);
    Load(state._userProps, kUserPropsKey, ReadUserProp);
    state.writtenEvents = state._events.Version();
    state.writtenUserProps = state._userProps.Version();
    state.isLoaded = true;
}

bool OrbalexStorage::IsLoaded() {
    return GetState().isLoaded;
}

const OrbalexQueue<EventData>& OrbalexStorage::Events() {
    return GetState()._events;
}

const OrbalexQueue<UserPropData>& OrbalexStorage::UserProps() {
    return GetState()._userProps;
}

std::string OrbalexStorage::PushEvent(std::string key, EventData eventData) {
    State& state = GetState();
    key = Push(state._events, std::move(key), std::move(eventData), state.maxStoredBytes, state.droppedEvents,
               state.lastEventKey);
    SaveEvents();
    return key;
}

std::string OrbalexStorage::PushUserProp(std::string key, UserPropData userProp) {
    State& state = GetState();
    key = Push(state._userProps, std::move(key), std::move(userProp), state.maxStoredBytes, state.droppedUserProps,
               state.lastUserPropKey);
    SaveUserProps();
    return key;
}

void OrbalexStorage::RemoveEvents(const std::vector<std::string>& keys) {
    State& state = GetState();
    for (const auto& key : keys) state._events.Remove(key);
    SaveEvents();
}

void OrbalexStorage::RemoveUserProps(const std::vector<std::string>& keys) {
    State& state = GetState();
    for (const auto& key : keys) state._userProps.Remove(key);
    SaveUserProps();
}

void OrbalexStorage::SaveEvents() {
    State& state = GetState();
    DispatchWrite(state._eventsUpdatesDispatcher, state._events, state.droppedEvents, state.writtenEvents, kEventsKey,
                  "event");
}

void OrbalexStorage::SaveUserProps() {
    State& state = GetState();
    DispatchWrite(state._userPropsUpdatesDispatcher, state._userProps, state.droppedUserProps, state.writtenUserProps,
                  kUserPropsKey, "user-property");
}

}  // namespace TirvelSdk
