#pragma once
// Facts about the installed app.
#include <filesystem>
#include <string>

namespace engine {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string Version() const = 0;
    virtual std::string PackageId() const = 0;
    // Where saves and caches go; it survives updates.
    virtual std::filesystem::path DataDirectory() const = 0;
    virtual std::string DeviceUniqueId() const = 0;
};

}  // namespace engine
