#pragma once
// A studio service's address from the settings: scheme, host and an optional port ("https://host",
// "http://127.0.0.1:8080"), nothing else. Plain http is only for loopback hosts (local test servers);
// anything reachable from outside must be https, which the transport verifies.
#include <optional>
#include <string>
#include <string_view>

namespace TirvelSdk {

class ServiceAddress {
public:
    // The address without a trailing "/", or nullopt. An empty address means the service is not used
    // (one info line naming the setting); an unusable one logs an error naming the setting.
    static std::optional<std::string> FromSetting(std::string_view settingKey, std::string_view address);
    // nullopt when the address is usable, else why not.
    static std::optional<std::string> Problem(std::string_view address);
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace TirvelSdk
