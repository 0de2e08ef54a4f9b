#pragma once
// The analytics facade's own values in the engine's key-value store, under "@CV_ANALYTICS/<key>".
#include <cstdint>
#include <string>
#include <string_view>

namespace TirvelSdk::Analytics {

class Storage {
public:
    Storage() = delete;

    static constexpr std::string_view StoragePrefix = "@CV_ANALYTICS";

    static std::int32_t GetInt(std::string_view key);  // 0 when absent
    static void SetInt(std::string_view key, std::int32_t value);
    static std::string GetString(std::string_view key);  // "" when absent
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetKey(std::string_view key);
};

}  // namespace TirvelSdk::Analytics
