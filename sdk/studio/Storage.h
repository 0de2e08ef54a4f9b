#pragma once
// The SDK's keys in the engine's key-value store of the running SDK state, under "@TIRVEL_SDK/<key>".
// Reads never fail: an absent key reads as "" or false.
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace TirvelSdk {

class Storage {
public:
    Storage() = delete;

    static constexpr std::string_view StoragePrefix = "@TIRVEL_SDK";

    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key);
    static void SetBoot(std::string_view key, bool value);
    static std::string GetKey(std::string_view key);

    // The same on a given store: a debounced write keeps the store it was made for.
    static std::string GetString(const engine::KeyValueStore& store, std::string_view key);
    static void SetString(engine::KeyValueStore& store, std::string_view key, std::string_view value);
};

}  // namespace TirvelSdk
