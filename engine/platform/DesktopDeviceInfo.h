#pragma once
// Facts from the desktop: the machine's DMI names, the OS release, SDL's preferred locale and, when SDL
// video is running, the first display. The advertising id is a random UUID kept in the store.
// "device.model", "device.manufacturer" and "device.locale" settings override what the machine says.
#include <memory>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/platform/IDeviceInfo.h"

namespace engine {

class Settings;

class DesktopDeviceInfo final : public IDeviceInfo {
public:
    static constexpr const char* AdvertisingIdKey = "@PLATFORM/advertisingId";
    // Used when no display is known: a common phone portrait screen.
    static constexpr DisplayMetrics DefaultDisplay{1080, 1920, 420, 2.625f};

    DesktopDeviceInfo(const Settings& settings, std::shared_ptr<KeyValueStore> store);

    std::string Model() const override { return model_; }
    std::string Manufacturer() const override { return manufacturer_; }
    std::string OsName() const override { return osName_; }
    std::string OsVersion() const override { return osVersion_; }
    std::string Locale() const override { return locale_; }
    DisplayMetrics Display() const override;
    std::string AdvertisingId() const override { return advertisingId_; }

private:
    std::string model_;
    std::string manufacturer_;
    std::string osName_;
    std::string osVersion_;
    std::string locale_;
    std::string advertisingId_;
};

}  // namespace engine
