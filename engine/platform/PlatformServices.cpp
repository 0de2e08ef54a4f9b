/*
 * Builds the desktop implementation of each platform service and lets the simulated ads advance
 * with the frame loop. The factory first fills in missing options, then creates the services over
 * the shared settings, store and clock, choosing the phrase language on the way. AttachTo is a
 * separate step: without it, nothing here ticks the ads.
 */
#include "engine/platform/PlatformServices.h"

#include <cstdlib>

#include "engine/data/Settings.h"
#include "engine/platform/DesktopAppInfo.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopDeviceInfo.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/platform/DesktopPushMessaging.h"
#include "engine/platform/DesktopReview.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Localization.h"
#include "engine/core/Random.h"
#include "engine/platform/SimulatedAdMediation.h"

namespace engine {

void PlatformServices::AttachTo(App& app) const {
    app.AddTick(Phase::Update, TickOrder::Tickables - 10, [ads = simulatedAds_] {
        // The callback has its own weak pointer, so it may outlive this struct; once the ads are
        // gone it does nothing.
        if (auto a = ads.lock()) a->Tick();
    });
}

PlatformServices CreateDesktopPlatform(const Settings& settings, std::shared_ptr<KeyValueStore> store,
                                       DesktopPlatformOptions options) {
    // Settled before any service is built, because the ads and the notifications must share one
    // clock.
    if (!options.clock) options.clock = std::make_shared<SystemClock>();
    if (options.localizationDirectory.empty()) {
        const char* assets = std::getenv("PET_ASSETS_DIR");
        // An unset and an empty variable both give "assets", relative to the working directory.
        options.localizationDirectory =
            std::filesystem::path(assets && *assets ? assets : "assets") / "localization";
    }

    PlatformServices p;
    SimulatedAdMediation::Script adsScript = SimulatedAdMediation::ScriptFromSettings(settings, options.windowed);
    // A run with a fixed seed repeats its fill draws too; otherwise they keep the script's own seed.
    if (Random::IsRunSeeded()) adsScript.seed = Random::FreshSeed();
    auto ads = std::make_shared<SimulatedAdMediation>(adsScript, options.clock);
    // Both members refer to one object: the weak one keeps the concrete type that AttachTo needs
    // for Tick, the other is the interface for callers.
    p.simulatedAds_ = ads;
    p.ads = ads;
    p.attribution = std::make_shared<DesktopAttribution>(settings, store);
    p.analytics = std::make_shared<DesktopProductAnalytics>(store);
    p.social = std::make_shared<DesktopSocialSdk>();
    p.reachability = std::make_shared<DesktopNetworkReachability>(settings);
    p.push = std::make_shared<DesktopPushMessaging>(settings);
    p.appInfo = std::make_shared<DesktopAppInfo>(settings, store, options.dataDirectory);
    p.notifications = std::make_shared<DesktopLocalNotifications>(store, options.clock);
    auto device = std::make_shared<DesktopDeviceInfo>(settings, store);
    p.deviceInfo = device;

    std::string language = settings.GetString("localization.language");
    // Starts with "en" so that HasTable can be asked before the language is known. The constructor
    // reads no table, so nothing is loaded in vain.
    auto localization = std::make_shared<Localization>(options.localizationDirectory, "en");
    if (language.empty()) {
        const std::string locale = device->Locale();
        // Keeps the part before the first separator: "de-DE" and "de_DE" both give "de", and a
        // locale without one is used whole.
        const std::string fromLocale = locale.substr(0, locale.find_first_of("-_"));
        // Only the locale's language is checked for a table. A language from the settings is taken
        // as it is, and phrases it lacks come from the "en" fallback.
        language = localization->HasTable(fromLocale) ? fromLocale : "en";
    }
    localization->SetCurrentLanguage(language);
    p.localization = localization;

    p.haptics = std::make_shared<DesktopHaptics>();
    p.review = std::make_shared<DesktopReview>();
    p.permissions = std::make_shared<DesktopPermissions>(settings);
    p.urlOpener = std::make_shared<DesktopUrlOpener>(settings);
    return p;
}

}  // namespace engine
