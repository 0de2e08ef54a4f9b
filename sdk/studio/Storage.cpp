#include "sdk/studio/Storage.h"

#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {

std::string Storage::GetKey(std::string_view key) {
    std::string full(StoragePrefix);
    full += '/';
    full += key;
    return full;
}

std::string Storage::GetString(const engine::KeyValueStore& store, std::string_view key) {
    return store.GetString(GetKey(key));
}

void Storage::SetString(engine::KeyValueStore& store, std::string_view key, std::string_view value) {
    store.SetString(GetKey(key), value);
}

std::string Storage::GetString(std::string_view key) {
    return GetString(Tirvel::State().Store(), key);
}

void Storage::SetString(std::string_view key, std::string_view value) {
    SetString(Tirvel::State().Store(), key, value);
}

bool Storage::GetBool(std::string_view key) {
    return Tirvel::State().Store().GetInt(GetKey(key)) != 0;
}

void Storage::SetBoot(std::string_view key, bool value) {
    Tirvel::State().Store().SetInt(GetKey(key), value ? 1 : 0);
}

}  // namespace TirvelSdk
