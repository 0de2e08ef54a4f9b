#pragma once
// The ad-mediation SDK's key and unit ids. They are deployment credentials: they come from the settings
// file or the environment, never from the program, and are never logged. Empty values mean no ads SDK.
#include <string>

#include "engine/data/Settings.h"
#include "sdk/config/assets/AdsUnitsIds.h"

namespace Configs {

struct AdsConfig {
    // Setting keys: "adsMediationSdkKey", then "adsAndroidRewardedId", "adsAndroidInterstitialId",
    // "adsAndroidBannerId", "adsAndroidAppOpenId" and the same four with "adsIos".
    static AdsConfig FromSettings(const engine::Settings& settings);

    std::string MediationSdkKey;
    AdsUnitsIds AndroidUnitsIds;
    AdsUnitsIds IOSUnitsIds;
};

}  // namespace Configs
