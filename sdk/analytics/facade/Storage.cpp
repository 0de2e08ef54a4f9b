/*
 * Reads and writes the facade's values in the current SDK state's store; callers pass the bare key
 * and the accessors add the prefix.
 */
#include "sdk/analytics/facade/Storage.h"

#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk::Analytics {

// "SESSION_NUMBER" becomes "@CV_ANALYTICS/SESSION_NUMBER". Changing this form would leave values
// saved by earlier runs unfound.
std::string Storage::GetKey(std::string_view key) {
    std::string full(StoragePrefix);
    full += '/';
    full += key;
    return full;
}

std::int32_t Storage::GetInt(std::string_view key) {
    return Tirvel::State().Store().GetInt(GetKey(key));
}

void Storage::SetInt(std::string_view key, std::int32_t value) {
    Tirvel::State().Store().SetInt(GetKey(key), value);
}

std::string Storage::GetString(std::string_view key) {
    return Tirvel::State().Store().GetString(GetKey(key));
}

void Storage::SetString(std::string_view key, std::string_view value) {
    Tirvel::State().Store().SetString(GetKey(key), value);
}

}  // namespace TirvelSdk::Analytics
