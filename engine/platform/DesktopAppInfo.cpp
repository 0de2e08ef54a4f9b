/*
 * Settles the package id, data directory and device id once, in the constructor, so later settings
 * changes do not reach them. An empty data directory becomes the working directory of that moment.
 */
#include "engine/platform/DesktopAppInfo.h"

#include "engine/data/Settings.h"
#include "engine/platform/PersistentId.h"

#ifndef PET_APP_VERSION
// Applies only when the build defines no version.
#define PET_APP_VERSION "1.0.0"
#endif

namespace engine {

DesktopAppInfo::DesktopAppInfo(const Settings& settings, std::shared_ptr<KeyValueStore> store,
                               std::filesystem::path dataDirectory)
    : packageId_(settings.GetString("app.packageId", DefaultPackageId)),
      dataDirectory_(dataDirectory.empty() ? std::filesystem::current_path() : std::move(dataDirectory)),
      deviceId_(PersistentId::GetOrCreate(store, DeviceUniqueIdKey)) {}

std::string DesktopAppInfo::Version() const {
    return PET_APP_VERSION;
}

}  // namespace engine
