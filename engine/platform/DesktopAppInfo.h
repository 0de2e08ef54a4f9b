#pragma once
// Version from the build (PET_APP_VERSION), package id from the "app.packageId" setting, and a device id
// made once and kept in the store.
#include <memory>

#include "engine/data/KeyValueStore.h"
#include "engine/platform/IAppInfo.h"

namespace engine {

class Settings;

class DesktopAppInfo final : public IAppInfo {
public:
    static constexpr const char* DefaultPackageId = "com.example.pet";
    static constexpr const char* DeviceUniqueIdKey = "@PLATFORM/deviceUniqueId";

    DesktopAppInfo(const Settings& settings, std::shared_ptr<KeyValueStore> store,
                   std::filesystem::path dataDirectory);

    std::string Version() const override;
    std::string PackageId() const override { return packageId_; }
    std::filesystem::path DataDirectory() const override { return dataDirectory_; }
    std::string DeviceUniqueId() const override { return deviceId_; }

private:
    std::string packageId_;
    std::filesystem::path dataDirectory_;
    std::string deviceId_;
};

}  // namespace engine
