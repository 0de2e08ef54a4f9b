#pragma once
// Every vendor stand-in, bound to its interface, for the installers to bind in the container.
#include <filesystem>
#include <memory>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/platform/IAdMediation.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IDeviceInfo.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/ILocalization.h"
#include "engine/platform/INetworkReachability.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/platform/IPushMessaging.h"
#include "engine/platform/IReview.h"
#include "engine/platform/ISocialSdk.h"
#include "engine/platform/IUrlOpener.h"

namespace engine {

class Settings;
class SimulatedAdMediation;

struct PlatformServices {
    std::shared_ptr<IAdMediation> ads;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IProductAnalytics> analytics;
    std::shared_ptr<ISocialSdk> social;
    std::shared_ptr<INetworkReachability> reachability;
    std::shared_ptr<IPushMessaging> push;
    std::shared_ptr<IAppInfo> appInfo;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<IHaptics> haptics;
    std::shared_ptr<IReview> review;
    std::shared_ptr<IPermissions> permissions;
    std::shared_ptr<IDeviceInfo> deviceInfo;
    std::shared_ptr<IUrlOpener> urlOpener;

    // Lets the services that run on real time (the simulated ads) advance with the frame loop, in Update
    // before the tickables. The tick holds them weakly.
    void AttachTo(App& app) const;

private:
    friend PlatformServices CreateDesktopPlatform(const Settings&, std::shared_ptr<KeyValueStore>,
                                                  struct DesktopPlatformOptions);
    std::weak_ptr<SimulatedAdMediation> simulatedAds_;
};

struct DesktopPlatformOptions {
    std::filesystem::path dataDirectory;          // default: the working directory
    std::filesystem::path localizationDirectory;  // default: "<PET_ASSETS_DIR or ./assets>/localization"
    std::shared_ptr<IClock> clock;                // default: the system clock
    bool windowed = false;                        // a player watches: simulated adverts take their time
};

// Languages: the "localization.language" setting, else the device locale's language when a table exists
// for it, else "en".
PlatformServices CreateDesktopPlatform(const Settings& settings, std::shared_ptr<KeyValueStore> store,
                                       DesktopPlatformOptions options = {});

}  // namespace engine
